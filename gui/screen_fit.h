#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QScreen;
class QScrollArea;
class QWidget;

namespace korvan::gui {

// Between a window and the one it is placed beside.
inline constexpr int kBesideGap = 10;

// The screen that holds most of `rect`; the primary screen when none does.
QScreen* screenHolding(const QRect& rect);

// `wanted` moved, and if need be made smaller, so that it lies inside `area`.
QRect fittedInto(const QRect& wanted, const QRect& area);

// Where a window of `size` goes beside `anchor` inside `area`: right of it
// (left with preferLeft) where there is room, else on the other side, else
// below or above it; where no place clears `anchor`, the one inside `area`
// that overlaps it least, beside it level with its top or down at the
// area's bottom edge.
QPoint besideRect(const QRect& anchor, QSize size, const QRect& area, bool preferLeft = false);

// Where a window goes that the program wants at `wish` beside `anchor`: the
// wish where it lies clear of the anchor, or where it puts the window over
// the anchor on purpose (its left edge in the anchor's left half, "über dem
// Hauptfenster"); else beside the anchor on the wish's side. Always inside
// `area`.
QPoint companionRect(const QRect& wish, const QRect& anchor, const QRect& area);

// A screen as the placing sees it: all of it, and the part windows may use.
struct ScreenArea {
  QRect geometry;
  QRect available;
};

// `size` centred in `area`, moved inside it where it is larger.
QRect centredIn(QSize size, const QRect& area);

// Where the main window (its frame of `size`) opens: at `stored` when that
// lies on one of `screens`, moved inside that screen's available part; else
// centred in the available part of `primary`, together with `companionRoom`
// right of it where the screen is wide enough for both.
QPoint mainWindowRect(std::optional<QPoint> stored, QSize size, const QList<ScreenArea>& screens,
                      const ScreenArea& primary, int companionRoom = 0);

// `available` less what rounding to device pixels at a fractional scale
// factor may add at the right and bottom edges.
QRect wholePixelArea(const QRect& available, qreal devicePixelRatio);

// The screens there are, and the primary one, for mainWindowRect().
QList<ScreenArea> screenAreas();
ScreenArea primaryScreenArea();

// Title bar and borders of a shown window; none before the window manager
// has framed it.
QMargins frameOf(const QWidget* window);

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

// Where `window`, wanted at `wish` by the program, appears beside `anchor`
// (companionRect() with the frames and the screen's available area).
QPoint companionPosition(const QWidget* window, QPoint wish, const QWidget* anchor);

}  // namespace korvan::gui
