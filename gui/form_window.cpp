#include "form_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "backing_store.h"
#include "model.h"
#include "screen_fit.h"
#include "shortcuts.h"

namespace korvan::gui {

FormWindow::FormWindow(Form& model, QWidget* parent) : QWidget(parent, Qt::Window), model_(model) {
  setObjectName(model.name());
  setWindowTitle(model.caption());
  if (model.width() > 0) move(clampedToScreen(this, QPoint(model.left(), model.top())));
}

FormWindow::Applied FormWindow::applied() const {
  return {model_.caption(), QRect(model_.left(), model_.top(), model_.width(), model_.height()), model_.shown(),
          model_.showRequests()};
}

void FormWindow::refreshFromModel() {
  // A window shown or hidden behind the model's back (by the window manager,
  // a test) takes the model's state again.
  const Applied wanted = applied();
  if (applied_ == wanted && isVisible() == wanted.shown) return;
  applied_ = wanted;
  updating_ = true;
  setWindowTitle(model_.caption());
  // The model may place a window off the screen (beside a main window at its
  // edge); the window still opens where it can be seen.
  if (model_.width() > 0) {
    const QPoint wanted(model_.left(), model_.top());
    limitToScreen(this, wanted);
    const QPoint onScreen = clampedToScreen(this, wanted);
    if (pos() != onScreen) move(onScreen);
  }
  if (model_.shown()) {
    // A window that appears gets the focus from the window manager, as every
    // new window does; asking for it as well repaints the whole window a
    // second time when the focus arrives, just after its first paint. A
    // window already open is brought forward when the program shows it
    // again, not when its caption or place changes.
    const bool showRequested = model_.showRequests() != showRequestsSeen_;
    const bool broughtForward = showRequested && isVisible();
    show();
    keepOnScreen(this);
    if (showRequested) raise();
    if (broughtForward) activateWindow();
  } else {
    hide();
  }
  showRequestsSeen_ = model_.showRequests();
  updating_ = false;
}

bool FormWindow::event(QEvent* event) {
  if (event->type() == QEvent::WinIdChange) prepareBackingStore(this);
  return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (onCloseRequest)
    onCloseRequest();
  else
    model_.hide();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  noticeFrame();
  reportGeometry();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  noticeFrame();
}

void FormWindow::noticeFrame() {
  if (framed_ || !isVisible() || frameOf(this).isNull()) return;
  framed_ = true;
  framed();
}

void FormWindow::framed() { keepOnScreen(this); }

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  reportGeometry();
}

void FormWindow::reportGeometry() {
  if (updating_ || !isVisible()) return;
  if (pos().x() == model_.left() && pos().y() == model_.top() && width() == model_.width() &&
      height() == model_.height())
    return;
  updating_ = true;
  model_.setGeometry(pos().x(), pos().y(), width(), height());
  updating_ = false;
}

WindowHost::WindowHost(Form& model, std::function<void(QWidget*)> build, std::function<QWidget*()> anchor,
                       bool resizable)
    : model_(model), build_(std::move(build)), anchor_(anchor), resizable_(resizable) {
  observer_ = model_.addObserver([this] { refresh(); });
}

WindowHost::~WindowHost() {
  model_.removeObserver(observer_);
  delete window_;
}

void WindowHost::refresh() {
  if (!window_) {
    if (!model_.shown()) return;
    window_ = new FormWindow(model_);
    auto* content = new QWidget;
    if (build_) build_(content);
    if (resizable_) {
      // Its view arranges itself in any size; what must scroll, scrolls inside.
      auto* layout = new QVBoxLayout(window_);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(content);
      window_->resize(content->sizeHint());
    } else {
      const QSize size = embedScrolling(window_, content);
      window_->setFixedSize(size);
      // A window of fixed size offers no maximise button.
      window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint);
    }
    assignMnemonics(window_);
    closeOnEscape(window_);
    // A window the model does not place opens beside the main window.
    if (QWidget* anchor = anchor_ ? anchor_() : nullptr; model_.width() <= 0 && anchor) {
      limitToScreen(window_, anchor->pos());
      placeBeside(window_, anchor);
    }
  }
  // A window the model places beside the main window appears clear of the
  // main window as it really is; the model learns where.
  QWidget* anchor = anchor_ ? anchor_() : nullptr;
  if (model_.shown() && !window_->isVisible() && model_.width() > 0 && anchor && anchor->isVisible()) {
    const QPoint wish(model_.left(), model_.top());
    if (const QPoint at = companionPosition(window_, wish, anchor); at != wish) {
      model_.moveTo(at.x(), at.y());  // tells this host again, which shows it there
      return;
    }
  }
  window_->refreshFromModel();
}

}  // namespace korvan::gui
