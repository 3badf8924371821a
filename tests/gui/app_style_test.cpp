/*
 * Renders the same group box through AppStyle and through plain Fusion and bounds how far the two
 * pictures may differ. For each palette and title the test builds both styles, groupBoxDrawnBy
 * paints one picture per style, and differenceOf reduces the pair to a pixel count and a largest
 * deviation. The palette belongs to the whole application, so DarkPalette has to be alive before
 * the boxes are built and drawn.
 */
#include "app_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "desktop_support.h"
#include "gui_fixture.h"

using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

QImage groupBoxDrawnBy(QStyle* style, const QString& title, bool checkable) {
  QWidget window;
  window.setStyle(style);
  auto* layout = new QVBoxLayout(&window);
  auto* box = new QGroupBox(title);
  box->setCheckable(checkable);
  auto* inner = new QVBoxLayout(box);
  inner->addWidget(new QLabel(QStringLiteral("Inhalt")));
  layout->addWidget(box);
  // A style set on a widget is not passed on to its children, so each one gets it here. This has
  // to follow addWidget(box): only then are the box and its label found under the window.
  for (QWidget* widget : window.findChildren<QWidget*>()) widget->setStyle(style);
  window.resize(220, 130);
  QImage image(window.size(), QImage::Format_RGB32);
  window.render(&image);
  return image;
}

struct Difference {
  int pixels = 0;
  int largest = 0;
};

// Both images must have the same size, since the loops run over the size of `a` alone. Colours
// (100, 100, 100) and (103, 99, 100) differ by 3 in red, so that pixel counts.
Difference differenceOf(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const int channel =
          std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      // Blending rounds by one either way.
      if (channel <= 2) continue;
      ++d.pixels;
      d.largest = std::max(d.largest, channel);
    }
  return d;
}

class AppStyleFrames : public GuiFixture {};

// The frame drawn in code stands where Fusion's picture stands and looks like
// it, with and without a title, in light and dark palettes: beyond rounding
// only a few corner pixels differ, and barely.
TEST_F(AppStyleFrames, GroupBoxFrameMatchesFusion) {
  for (const bool dark : {false, true}) {
    std::unique_ptr<DarkPalette> theme = dark ? std::make_unique<DarkPalette>() : nullptr;
    for (const auto& [title, checkable] :
         {std::pair{QStringLiteral(" Titel "), false}, std::pair{QString(), false}, std::pair{QString(), true}}) {
      // setStyle does not take ownership; the style lives here, longer than the widgets inside
      // groupBoxDrawnBy.
      std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
      AppStyle ours(QStyleFactory::create(QStringLiteral("Fusion")));
      const Difference d =
          differenceOf(groupBoxDrawnBy(fusion.get(), title, checkable), groupBoxDrawnBy(&ours, title, checkable));
      EXPECT_LE(d.pixels, 40) << "dark " << dark << " title '" << title.toStdString() << "' " << checkable;
      EXPECT_LE(d.largest, 10) << "dark " << dark << " title '" << title.toStdString() << "' " << checkable;
    }
  }
}

}  // namespace
