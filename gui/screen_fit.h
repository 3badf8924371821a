#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace korvan::gui {

// The screen that holds most of `rect`; the primary screen when none does.
QScreen* screenHolding(const QRect& rect);

// `wanted` moved, and if need be made smaller, so that it lies inside `area`.
QRect fittedInto(const QRect& wanted, const QRect& area);

// Where a window of `size` goes beside `anchor` inside `area`: to the right
// where there is room, else to the left, else as far right as it fits.
QPoint besideRect(const QRect& anchor, QSize size, const QRect& area);

// Shrinks a top-level window, to be shown at `topLeft`, whose size exceeds
// the available area of that screen; its contents must then scroll.
void limitToScreen(QWidget* window, QPoint topLeft);

// Puts `content` into `window` in an area that scrolls when the window is
// smaller than the content; returns the size that shows all of it.
QSize embedScrolling(QWidget* window, QWidget* content);

// `content` in a frameless area that scrolls when there is too little room;
// with a valid `room` the area asks for that much, else for what `content`
// asks for.
QScrollArea* scrollingArea(QWidget* content, QSize room = {});
// Sets the room a scrolling area from scrollingArea() asks for.
void setRoom(QScrollArea* area, QSize room);

// A top-level window's position (that of its frame) clamped so that the
// whole frame lies inside the available area of the screen it lands on.
QPoint clampedToScreen(const QWidget* window, QPoint topLeft);

// Moves a shown window back inside its screen once its frame is known.
void keepOnScreen(QWidget* window);

// Places a top-level window beside `anchor` (a window of the program).
void placeBeside(QWidget* window, const QWidget* anchor);

}  // namespace korvan::gui
