#include "form_window.h"

#include <QCloseEvent>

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
  reportGeometry();
}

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

WindowHost::WindowHost(Form& model, std::function<void(QWidget*)> build, std::function<QWidget*()> anchor)
    : model_(model), build_(std::move(build)), anchor_(anchor) {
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
    window_->setFixedSize(embedScrolling(window_, content));
    // A window of fixed size offers no maximise button.
    window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint);
    assignMnemonics(window_);
    closeOnEscape(window_);
    // A window the model does not place opens beside the main window.
    if (QWidget* anchor = anchor_ ? anchor_() : nullptr; model_.width() <= 0 && anchor) {
      limitToScreen(window_, anchor->pos());
      placeBeside(window_, anchor);
    }
  }
  window_->refreshFromModel();
}

}  // namespace korvan::gui
