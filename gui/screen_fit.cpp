#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace korvan::gui {

namespace {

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

QRect usableArea(const QScreen* screen) {
  return wholePixelArea(screen->availableGeometry(), screen->devicePixelRatio());
}

QRect availableArea(const QRect& rect) {
  QScreen* screen = screenHolding(rect);
  return screen ? usableArea(screen) : rect;
}

qint64 overlapOf(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

}  // namespace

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

QPoint besideRect(const QRect& anchor, QSize size, const QRect& area, bool preferLeft) {
  const QPoint right(anchor.right() + 1 + kBesideGap, anchor.top());
  const QPoint left(anchor.left() - kBesideGap - size.width(), anchor.top());
  const QPoint below(anchor.left(), anchor.bottom() + 1 + kBesideGap);
  const QPoint above(anchor.left(), anchor.top() - kBesideGap - size.height());
  // Down at the screen's bottom edge a window that cannot clear the anchor
  // leaves its title bar free, and often covers less of it.
  const int low = area.bottom() + 1 - size.height();
  const QPoint rightLow(right.x(), low);
  const QPoint leftLow(left.x(), low);
  QRect best;
  qint64 leastOverlap = -1;
  for (const QPoint at : {preferLeft ? left : right, preferLeft ? right : left, below, above,
                          preferLeft ? leftLow : rightLow, preferLeft ? rightLow : leftLow}) {
    const QRect placed = fittedInto(QRect(at, size), area);
    const qint64 overlap = overlapOf(placed, anchor);
    if (leastOverlap < 0 || overlap < leastOverlap) {
      best = placed;
      leastOverlap = overlap;
    }
  }
  return best.topLeft();
}

QPoint companionRect(const QRect& wish, const QRect& anchor, const QRect& area) {
  const QRect fitted = fittedInto(wish, area);
  const bool overOnPurpose = wish.left() >= anchor.left() && wish.left() < anchor.center().x();
  if (overOnPurpose || !fitted.intersects(anchor)) return fitted.topLeft();
  return besideRect(anchor, wish.size(), area, wish.center().x() < anchor.center().x());
}

QRect centredIn(QSize size, const QRect& area) {
  const QPoint offset((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
  return fittedInto(QRect(area.topLeft() + offset, size), area);
}

QPoint mainWindowRect(std::optional<QPoint> stored, QSize size, const QList<ScreenArea>& screens,
                      const ScreenArea& primary, int companionRoom) {
  if (stored) {
    const QRect wanted(*stored, size);
    const ScreenArea* holding = nullptr;
    qint64 most = 0;
    for (const ScreenArea& screen : screens) {
      const qint64 overlap = overlapOf(wanted, screen.geometry);
      if (overlap > most) {
        holding = &screen;
        most = overlap;
      }
    }
    if (holding) return fittedInto(wanted, holding->available).topLeft();
  }
  const QSize withCompanion(size.width() + companionRoom, size.height());
  if (withCompanion.width() <= primary.available.width()) return centredIn(withCompanion, primary.available).topLeft();
  return centredIn(size, primary.available).topLeft();
}

QRect wholePixelArea(const QRect& available, qreal devicePixelRatio) {
  // A window reaching the last logical pixel may end one device pixel
  // beyond the edge once its place and size are rounded separately.
  if (devicePixelRatio == qreal(int(devicePixelRatio))) return available;
  return available.adjusted(0, 0, -1, -1);
}

QList<ScreenArea> screenAreas() {
  QList<ScreenArea> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas.append({screen->geometry(), usableArea(screen)});
  return areas;
}

ScreenArea primaryScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? ScreenArea{screen->geometry(), usableArea(screen)} : ScreenArea{};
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

QPoint companionPosition(const QWidget* window, QPoint wish, const QWidget* anchor) {
  const QRect anchorFrame = anchor->frameGeometry();
  const QRect wished(wish, window->size().grownBy(frameOf(window)));
  return companionRect(wished, anchorFrame, availableArea(anchorFrame));
}

}  // namespace korvan::gui
