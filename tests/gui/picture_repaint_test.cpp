// A calculation repaints the fields it changes, not the drawings it leaves
// as they were.

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTest>

#include "desktop_support.h"
#include "gui_fixture.h"
#include "picture_widget.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

// Counts the paint, show and hide events of the widgets it watches.
class EventCounter : public QObject {
 public:
  int paints = 0;
  int shownOrHidden = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) ++shownOrHidden;
    return false;
  }
};

class PictureRepaint : public GuiFixture {};

TEST_F(PictureRepaint, ACalculationLeavesUnchangedDrawingsAlone) {
  // The L and Pi networks: each Enter hides every drawing and shows the ones
  // the solution needs.
  for (const auto& [tab, field, text] : {std::tuple{11, "L_E_F", "12M"}, std::tuple{12, "Pi_E_F", "12M"}}) {
    program().mainWindow().pageControl("PageControl1").select(tab);
    window->show();
    auto* edit = find<QLineEdit>(field);
    ASSERT_NE(edit, nullptr);
    QTest::keyClick(edit, Qt::Key_Return);  // the drawings of this solution
    QApplication::processEvents();

    EventCounter drawings;
    int shown = 0;
    for (PictureWidget* picture : widgetsOf<PictureWidget>(window->pageContainer(tab)))
      if (picture->isVisible()) {
        picture->installEventFilter(&drawings);
        ++shown;
      }
    ASSERT_GE(shown, 1) << field;
    EventCounter fields;
    edit->installEventFilter(&fields);

    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    window->repaint();
    QApplication::processEvents();
    EXPECT_GT(fields.paints, 0) << field;
    EXPECT_EQ(drawings.paints, 0) << field;
    EXPECT_EQ(drawings.shownOrHidden, 0) << field;
  }
}

}  // namespace
