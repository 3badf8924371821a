#pragma once

#include <QLineEdit>

namespace korvan {
class Edit;
}

namespace korvan::gui {

// A line edit that hands its keys, Enter, clicks and focus loss to the
// model's field handlers and shows the model's text.
class FieldEdit : public QLineEdit {
 public:
  FieldEdit(Edit& model, QWidget* parent = nullptr);
  void refreshFromModel();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void applyColours();

  Edit& model_;
  bool updating_ = false;
  bool applyingColours_ = false;
};

}  // namespace korvan::gui
