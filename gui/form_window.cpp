#include "form_window.h"

#include <QCloseEvent>

#include "model.h"

namespace korvan::gui {

FormWindow::FormWindow(Form& model, QWidget* parent) : QWidget(parent, Qt::Window), model_(model) {
  setObjectName(model.name());
  setWindowTitle(model.caption());
  if (model.width() > 0) move(model.left(), model.top());
}

void FormWindow::refreshFromModel() {
  updating_ = true;
  setWindowTitle(model_.caption());
  if (pos() != QPoint(model_.left(), model_.top())) move(model_.left(), model_.top());
  if (model_.shown()) {
    show();
    raise();
    activateWindow();
  } else {
    hide();
  }
  updating_ = false;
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

WindowHost::WindowHost(Form& model, std::function<void(QWidget*)> build) : model_(model), build_(std::move(build)) {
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
    if (build_) build_(window_);
    window_->adjustSize();
    window_->setFixedSize(window_->sizeHint());
  }
  window_->refreshFromModel();
}

}  // namespace korvan::gui
