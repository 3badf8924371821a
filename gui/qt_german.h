#pragma once

class QCoreApplication;
class QTranslator;

namespace korvan::gui {

// Qt's own texts (a field's context menu, the buttons of Qt's dialogs) in
// German, whatever the desktop's language: the program speaks German
// throughout. Returns the translator installed, owned by `app`, or null
// when Qt's German translations are not installed.
QTranslator* installQtGerman(QCoreApplication& app);

}  // namespace korvan::gui
