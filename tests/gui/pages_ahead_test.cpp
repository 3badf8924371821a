// Once the main window has been painted, the pages not shown yet are built
// while the program is idle, one per turn of the event loop.

#include <QApplication>
#include <QLineEdit>

#include "gui_fixture.h"

using namespace korvan::gui::testing;

namespace {

TEST_F(GuiFixture, PagesNotShownAreBuiltAheadAfterTheFirstPaint) {
  const int pages = program().mainWindow().pageControl("PageControl1").pages().size();
  const auto built = [&] {
    int count = 0;
    for (int i = 0; i < pages; ++i) count += window->pageContainer(i)->findChild<QLineEdit*>() != nullptr;
    return count;
  };
  EXPECT_EQ(built(), 1);
  window->repaint();
  QApplication::processEvents();
  EXPECT_LT(built(), pages);  // not all in one go
  for (int turn = 0; turn < pages && built() < pages; ++turn) QApplication::processEvents();
  EXPECT_EQ(built(), pages);
}

}  // namespace
