#pragma once

#include <QWidget>

namespace korvan::gui {

// Shows or hides a widget as its control is visible; a widget not yet placed
// in a window is only hidden, never shown on its own as a window.
inline void applyVisible(QWidget* widget, bool visible) {
  if (widget->parentWidget() || !visible) widget->setVisible(visible);
}

}  // namespace korvan::gui
