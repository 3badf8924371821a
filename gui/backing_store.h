#pragma once

class QWidget;

namespace korvan::gui {

// Sets up the backing store of a window whose native window has just been
// created, at the window's size, with all its memory in place before the
// first paint.
void prepareBackingStore(QWidget* window);

}  // namespace korvan::gui
