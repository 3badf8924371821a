#include "listing_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace korvan::gui {

ListingEdit::ListingEdit() {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ListingEdit::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(viewport());
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = viewport()->rect().adjusted(1, 1, -1, -1);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// The text edit repaints only its cursor on a change of focus.
void ListingEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void ListingEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  viewport()->update();
}

}  // namespace korvan::gui
