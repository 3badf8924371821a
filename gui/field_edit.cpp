#include "field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "colours.h"
#include "model.h"
#include "widget_state.h"

namespace korvan::gui {

FieldEdit::FieldEdit(Edit& model, QWidget* parent) : QLineEdit(parent), model_(model) {
  setObjectName(model.name());
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!updating_) model_.setUserText(text);
  });
  refreshFromModel();
}

void FieldEdit::refreshFromModel() {
  updating_ = true;
  if (text() != model_.text()) setText(model_.text());
  updating_ = false;
  setEnabled(model_.enabled());
  applyVisible(this, model_.visible());
  setReadOnly(model_.readOnly());
  setToolTip(model_.hint());
  QPalette pal = palette();
  const QColor colour = colourFromName(model_.colour());
  pal.setColor(QPalette::Text, colour.isValid() ? colour : QPalette().color(QPalette::Text));
  setPalette(pal);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  QPointer<FieldEdit> self(this);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    model_.pressEnter();
    if (self) selectAll();
    return;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && typed[0].isPrint()) {
    const QChar key = model_.filterKey(typed[0]);
    if (!self) return;
    if (key.isNull()) return;
    if (key != typed[0]) {
      insert(QString(key));
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Only a move of the focus to another control leaves the field; a message
  // box or another window taking the focus does not.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) model_.leave();
}

void FieldEdit::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) model_.click();
}

}  // namespace korvan::gui
