#pragma once

#include <QProxyStyle>

namespace korvan::gui {

// The desktop's style, with group box frames drawn in code where the style
// would draw them from an image: Fusion decodes its frame picture at the
// first paint, which loads and asks every image plugin and starts a thread
// to stretch it.
class AppStyle : public QProxyStyle {
 public:
  explicit AppStyle(QStyle* base);
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace korvan::gui
