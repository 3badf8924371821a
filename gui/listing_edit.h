#pragma once

#include <QPlainTextEdit>

namespace korvan::gui {

// A read-only listing that the keyboard can scroll. Without a text cursor
// nothing would show that it has the focus, so it draws a focus frame.
class ListingEdit : public QPlainTextEdit {
 public:
  ListingEdit();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace korvan::gui
