#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QSvgRenderer;

namespace korvan::gui {

// Shows a drawing from the resources (":/pictures/NAME.svg"), scaled to the
// widget with its aspect ratio kept. The drawing is read when first painted:
// a page holds many drawings of which only a few are ever shown.
class PictureWidget : public QWidget {
 public:
  PictureWidget(const QString& artwork, QSize size, QWidget* parent = nullptr);
  ~PictureWidget() override;
  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 public:
  std::function<void()> onClick;

 private:
  QSvgRenderer& renderer();

  std::unique_ptr<QSvgRenderer> renderer_;
  QString artwork_;
  QSize size_;
};

}  // namespace korvan::gui
