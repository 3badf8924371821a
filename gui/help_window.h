#pragma once

#include <QWidget>

class QTextBrowser;

namespace korvan::gui {

// The program's help: one German topic per help context, bundled as
// resources (":/help/CONTEXT.html").
class HelpWindow : public QWidget {
 public:
  HelpWindow();
  // False when no topic exists for the context.
  bool showTopic(int context);
  static bool hasTopic(int context);

 private:
  QTextBrowser* browser_;
};

}  // namespace korvan::gui
