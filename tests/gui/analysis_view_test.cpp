// The analysis window's view: the Smith chart places impedances where a
// paper chart has them (z = 1 at the centre, a short at the left edge, an
// open at the right, +j above) and stays round in any shape of area; the
// window opens from the page's button, grows with its frame, and its plot's
// marker follows the arrow keys and the mouse.

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "analysis_window.h"
#include "desktop_support.h"
#include "gui_fixture.h"
#include "network_chart.h"
#include "windows/chart_colours.h"
#include "windows/smith_chart.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

// Where the chart drew its marker: the middle of the pixels whose whole
// 3×3 neighbourhood has the marker's colour (the filled dot, not the thin
// dashed circle of the same colour).
QPointF markerCentre(const QImage& image, QColor colour) {
  const QRgb wanted = colour.rgb();
  double sumX = 0, sumY = 0;
  int count = 0;
  for (int y = 1; y + 1 < image.height(); ++y)
    for (int x = 1; x + 1 < image.width(); ++x) {
      bool all = true;
      for (int dy = -1; dy <= 1 && all; ++dy)
        for (int dx = -1; dx <= 1 && all; ++dx) all = image.pixel(x + dx, y + dy) == wanted;
      if (!all) continue;
      sumX += x;
      sumY += y;
      ++count;
    }
  return count ? QPointF(sumX / count, sumY / count) : QPointF(-1, -1);
}

QPointF markerOfImpedance(QSize size, std::complex<double> z) {
  QImage image(size, QImage::Format_RGB32);
  SmithChartData data;
  data.marker = network::chartPoint(z);
  QPainter painter(&image);
  const QPalette palette = QApplication::palette();
  paintSmithChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), palette, data);
  painter.end();
  return markerCentre(image, smithChartColours(palette).marker);
}

TEST(SmithChartGeometry, ImpedancesLieWhereThePaperChartHasThem) {
  for (const QSize size : {QSize(400, 400), QSize(600, 300), QSize(260, 420)}) {
    SCOPED_TRACE(size.width());
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const QPointF matched = markerOfImpedance(size, 1.0);
    EXPECT_NEAR(matched.x(), centre.x(), 1.0);
    EXPECT_NEAR(matched.y(), centre.y(), 1.0);
    // The radius as the short shows it; every other point agrees with it.
    const QPointF shorted = markerOfImpedance(size, 0.0);
    const double radius = centre.x() - shorted.x();
    EXPECT_NEAR(shorted.y(), centre.y(), 1.0);
    EXPECT_GT(radius, 0.3 * std::min(size.width(), size.height()));
    const QPointF open = markerOfImpedance(size, 1e12);
    EXPECT_NEAR(open.x(), centre.x() + radius, 1.5);
    EXPECT_NEAR(open.y(), centre.y(), 1.0);
    // +j1 at the top, -j1 at the bottom: the chart keeps its aspect.
    const QPointF inductive = markerOfImpedance(size, {0.0, 1.0});
    EXPECT_NEAR(inductive.x(), centre.x(), 1.0);
    EXPECT_NEAR(inductive.y(), centre.y() - radius, 1.5);
    const QPointF capacitive = markerOfImpedance(size, {0.0, -1.0});
    EXPECT_NEAR(capacitive.y(), centre.y() + radius, 1.5);
    // r = 2 crosses the axis a third of the way out.
    EXPECT_NEAR(markerOfImpedance(size, 2.0).x(), centre.x() + radius / 3.0, 1.5);
  }
}

class AnalysisView : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    program().mainWindow().pageControl("PageControl1").select(12);
    enter("Pi_E_F", "10M");
    QApplication::processEvents();
  }
};

TEST_F(AnalysisView, OpensFromThePageGrowsAndMovesItsMarker) {
  EXPECT_EQ(topLevel("Analyse"), nullptr);  // nothing built before it is opened
  auto* button = find<QPushButton>("Pi_B_Analyse");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->toolTip().isEmpty());
  QTest::mouseClick(button, Qt::LeftButton);
  QWidget* window = topLevel("Analyse");
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isVisible());
  EXPECT_GT(window->maximumWidth(), window->width());  // not a fixed size
  window->resize(window->size() + QSize(200, 100));
  QApplication::processEvents();

  auto* plot = window->findChild<QWidget*>("AN_Frequenzgang");
  auto* chart = window->findChild<QWidget*>("AN_Smith");
  ASSERT_NE(plot, nullptr);
  ASSERT_NE(chart, nullptr);
  AnalysisWindow& analysis = program().analysis();
  const int start = analysis.markerIndex();
  plot->setFocus();
  QTest::keyClick(plot, Qt::Key_Right);
  EXPECT_EQ(analysis.markerIndex(), start + 1);
  QTest::keyClick(plot, Qt::Key_Home);
  EXPECT_EQ(analysis.markerIndex(), 0);
  // A click near the right end of the plot takes the marker to the end.
  QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(plot->width() - 2, plot->height() / 2));
  EXPECT_EQ(analysis.markerIndex(), int(analysis.points().size()) - 1);
  screenshot(window, "analysis_pi");
}

TEST_F(AnalysisView, CopiesTheSweepAndTheElementList) {
  main().button("Pi_B_Analyse").click();
  QWidget* window = topLevel("Analyse");
  ASSERT_NE(window, nullptr);
  // Shortcuts reach only the active window.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget* plot = window->findChild<QWidget*>("AN_Frequenzgang");
  plot->setFocus();
  QTest::keyClick(plot, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), program().analysis().clipboardText());
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QLatin1Char('\t')));
  auto* list = window->findChild<QPlainTextEdit*>("AN_M_Bauteile");
  ASSERT_NE(list, nullptr);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), program().analysis().elementListText());
}

TEST_F(AnalysisView, ReadsInLightAndDark) {
  for (const bool dark : {false, true}) {
    std::unique_ptr<DarkPalette> theme = dark ? std::make_unique<DarkPalette>() : nullptr;
    const ChartPalette colours = chartPalette(QApplication::palette());
    for (const QColor& ink : {colours.text, colours.first, colours.second, colours.third, colours.marker})
      EXPECT_GE(contrastRatio(ink, colours.background), 3.0) << ink.name().toStdString() << " dark " << dark;
    EXPECT_EQ(colours.background, QApplication::palette().color(QPalette::Base));
    main().button("Pi_B_Analyse").click();
    form("Analyse").radioGroup("AN_RG_Reihe").select(2);
    QWidget* window = topLevel("Analyse");
    ASSERT_NE(window, nullptr);
    window->resize(1200, 760);
    QApplication::processEvents();
    screenshot(window, dark ? "analysis_dark" : "analysis_light");
  }
}

}  // namespace
