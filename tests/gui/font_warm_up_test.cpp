#include "font_warm_up.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include "gui_fixture.h"

using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

class FontWarmUpTest : public GuiFixture {};

// Waiting ends whether asked for once, twice or only by the destructor, and
// the main thread's fonts measure afterwards.
TEST_F(FontWarmUpTest, WaitingEndsAndFontsStillMeasure) {
  {
    FontWarmUp fonts(QApplication::font());
    fonts.wait();
    fonts.wait();
  }
  { FontWarmUp fonts(QApplication::font()); }
  EXPECT_FALSE(QFontDatabase::families().isEmpty());
  EXPECT_GT(QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("50,000 \u2126")), 0);
}

}  // namespace
