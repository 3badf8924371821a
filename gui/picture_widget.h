#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <functional>

namespace korvan::gui {

// Shows a drawing from the resources (":/pictures/NAME.svg"), scaled to the
// widget with its aspect ratio kept.
class PictureWidget : public QWidget {
 public:
  PictureWidget(const QString& artwork, QSize size, QWidget* parent = nullptr);
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 public:
  std::function<void()> onClick;

 private:
  QSvgRenderer renderer_;
  QString artwork_;
  QSize size_;
};

}  // namespace korvan::gui
