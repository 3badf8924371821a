#include "font_warm_up.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include "gui_fixture.h"

using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

class FontWarmUpTest : public GuiFixture {};

// However the start goes, waiting for the warm-up ends: told the toolkit is
// up, never told (a start that failed before), or only destroyed.
TEST_F(FontWarmUpTest, WaitingEndsInEveryOrder) {
  {
    FontWarmUp fonts;
    fonts.toolkitReady(QApplication::font());
    fonts.wait();
    fonts.wait();
  }
  {
    FontWarmUp fonts;
    fonts.wait();
    fonts.toolkitReady(QApplication::font());
  }
  { FontWarmUp fonts; }
  {
    FontWarmUp fonts;
    fonts.toolkitReady(QApplication::font());
  }
  // The main thread's fonts still measure afterwards.
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
  EXPECT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("50,000 \u2126")), 0);
}

}  // namespace
