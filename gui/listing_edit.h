#pragma once

#include <QPlainTextEdit>

namespace korvan::gui {

// A read-only listing that the keyboard can scroll. Without a text cursor
// nothing would show that it has the focus, so it draws a focus frame.
//
// Its lines are cells between tabs. The tab stops are measured from the
// widest cells in the font in use, whatever that font is, and the numbers
// of a column line up on their decimal separator.
class ListingEdit : public QPlainTextEdit {
 public:
  ListingEdit();
  // `tabDistance`: the distance of tab stops past the measured ones.
  void setListing(const QString& text, qreal tabDistance);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void placeColumns();
  qreal tabDistance_ = 0;
};

}  // namespace korvan::gui
