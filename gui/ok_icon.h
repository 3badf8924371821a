#pragma once

#include <QIcon>

class QStyle;

namespace korvan::gui {

// The check mark of an OK button: the desktop theme's, else a drawn one.
QIcon okIcon(const QStyle& style);

}  // namespace korvan::gui
