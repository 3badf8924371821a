#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace korvan::gui {

namespace {

constexpr int kGap = 10;

// Title bar and borders; unknown until the window manager has framed the
// window, so a guess that keeps the title bar reachable until then.
QMargins frameOf(const QWidget* window) {
  if (window->isVisible()) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    if (!margins.isNull()) return margins;
  }
  return {};
}

// Asks for the room given, whatever its content holds yet, so that a window
// can be sized for contents it builds later.
class RoomyScrollArea : public QScrollArea {
 public:
  explicit RoomyScrollArea(QSize room) : room_(room) {}
  QSize sizeHint() const override { return room_.isValid() ? room_ : QScrollArea::sizeHint(); }
  void setRoom(QSize room) {
    room_ = room;
    updateGeometry();
  }

 private:
  QSize room_;
};

QRect availableArea(const QRect& rect) {
  QScreen* screen = screenHolding(rect);
  return screen ? screen->availableGeometry() : rect;
}

}  // namespace

QScreen* screenHolding(const QRect& rect) {
  QScreen* best = nullptr;
  qint64 bestArea = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->geometry().intersected(rect);
    const qint64 area = qint64(common.width()) * common.height();
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  return best ? best : QGuiApplication::primaryScreen();
}

QRect fittedInto(const QRect& wanted, const QRect& area) {
  QRect fitted(wanted.topLeft(), wanted.size().boundedTo(area.size()));
  fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
  return fitted;
}

QPoint besideRect(const QRect& anchor, QSize size, const QRect& area) {
  QPoint at(anchor.right() + 1 + kGap, anchor.top());
  if (at.x() + size.width() > area.right() + 1) {
    const int left = anchor.left() - kGap - size.width();
    at.setX(left >= area.left() ? left : area.right() + 1 - size.width());
  }
  return fittedInto(QRect(at, size), area).topLeft();
}

void limitToScreen(QWidget* window, QPoint topLeft) {
  const QMargins frame = frameOf(window);
  const QRect area = availableArea(QRect(topLeft, window->size().grownBy(frame)));
  const QSize room = area.size().shrunkBy(frame);
  if (window->minimumSize() == window->maximumSize()) {
    const QSize fixed = window->minimumSize();
    if (fixed.width() > room.width() || fixed.height() > room.height()) window->setFixedSize(fixed.boundedTo(room));
  } else if (window->width() > room.width() || window->height() > room.height()) {
    window->resize(window->size().boundedTo(room));
  }
}

QPoint clampedToScreen(const QWidget* window, QPoint topLeft) {
  const QRect wanted(topLeft, window->size().grownBy(frameOf(window)));
  return fittedInto(wanted, availableArea(wanted)).topLeft();
}

void keepOnScreen(QWidget* window) {
  limitToScreen(window, window->pos());
  const QPoint onScreen = clampedToScreen(window, window->pos());
  if (onScreen != window->pos()) window->move(onScreen);
}

QScrollArea* scrollingArea(QWidget* content, QSize room) {
  auto* area = new RoomyScrollArea(room);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  // Not a tab stop of its own: it would take the focus without showing it.
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidget(content);
  return area;
}

void setRoom(QScrollArea* area, QSize room) {
  if (auto* roomy = dynamic_cast<RoomyScrollArea*>(area)) roomy->setRoom(room);
}

QSize embedScrolling(QWidget* window, QWidget* content) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollingArea(content));
  return content->sizeHint().expandedTo(content->minimumSizeHint());
}

void placeBeside(QWidget* window, const QWidget* anchor) {
  const QRect anchorFrame = anchor->frameGeometry();
  const QMargins frame = frameOf(window);
  const QSize size = window->size().grownBy(frame);
  const QPoint at = besideRect(anchorFrame, size, availableArea(anchorFrame));
  window->move(at);  // a window's position is that of its frame
}

}  // namespace korvan::gui
