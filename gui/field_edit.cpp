#include "field_edit.h"

#include <QApplication>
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
  if (text() != model_.text()) {
    setText(model_.text());
    // A long result shows its leading digits, not its tail.
    if (!hasFocus()) setCursorPosition(0);
  }
  updating_ = false;
  setEnabled(model_.enabled());
  applyVisible(this, model_.visible());
  setReadOnly(model_.readOnly());
  setToolTip(model_.hint());
  applyColours();
}

void FieldEdit::applyColours() {
  // Built from the surroundings' palette each time, so that a change of the
  // desktop's colours reaches the roles set here too.
  const QPalette surroundings = parentWidget() ? parentWidget()->palette() : QApplication::palette();
  QPalette pal;  // no role set: the rest follows the surroundings
  const QColor colour = colourFromName(model_.colour());
  if (colour.isValid()) pal.setColor(QPalette::Text, colour);
  // Results read as results on every page: on the window's background.
  if (isReadOnly())
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      pal.setColor(group, QPalette::Base, surroundings.color(group, QPalette::Window));
  applyingColours_ = true;
  setPalette(pal);
  applyingColours_ = false;
}

void FieldEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && !applyingColours_) applyColours();
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  // Alt with a letter is a mnemonic, found or not; it never types.
  if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)) {
    event->ignore();
    return;
  }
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
