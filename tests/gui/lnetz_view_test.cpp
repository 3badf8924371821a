/*
 * Drives the L network page, and the windows of its family, with simulated keys and clicks, then
 * compares texts, visibility and geometry with fixed expectations. Before each test the fixture
 * selects tab 11, sets the decimals and enters six inputs, so the expected texts belong to those
 * inputs. Page widgets are found by object name in the main window; separate windows are reached
 * through topLevel after they have been opened.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui_fixture.h"
#include "picture_widget.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

// Selecting everything first makes the typed keys replace the old text instead of being inserted
// into it.
void typeAndEnter(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

class LNetzView : public GuiFixture {
 protected:
  // Pages are built when first shown, so the tab has to be selected before find can return its
  // fields.
  void SetUp() override {
    GuiFixture::SetUp();
    program().mainWindow().pageControl("PageControl1").select(11);
    // Item 1 goes with the two decimals of the expected texts, such as 109,83 pF.
    program().form("Form3").radioGroup("RG_Nachkomma").select(1);
    for (const auto& [name, text] : {std::pair{"L_E_F", "10M"},
                                     {"L_E_Z1", "470"},
                                     {"L_E_Z1j", "0"},
                                     {"L_E_Z2", "50"},
                                     {"L_E_Z2j", "0"},
                                     {"L_E_QL", "100"}})
      typeAndEnter(find<QLineEdit>(name), text);
  }
};

TEST_F(LNetzView, PageShowsResultsAndOnePictureOfEachSolution) {
  // Matching 470 to 50 ohms at 10 MHz takes a series reactance of sqrt(50 * (470 - 50)) = 144.9
  // ohms: 109.83 pF as a capacitor, 2.306 µH as a coil.
  EXPECT_EQ(find<QLineEdit>("L_E_HP_C")->text(), QStringLiteral("109,83 pF"));
  EXPECT_EQ(find<QLineEdit>("L_E_TP_L")->text(), QStringLiteral("2,31 µH"));
  EXPECT_TRUE(find<QLineEdit>("L_E_HP_TL")->isReadOnly());
  QStringList shown;
  // The search covers the whole window, and isVisible drops pictures on pages not in front.
  // Sorting makes the comparison independent of the child order.
  for (PictureWidget* picture : window->findChildren<PictureWidget*>())
    if (picture->objectName().startsWith("L_I_") && picture->isVisible()) shown << picture->objectName();
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"L_I_Hochc_unsym", "L_I_Tiefd_unsym"}));
  find<QGroupBox>("L_RG_unsym")->findChildren<QRadioButton*>().at(1)->click();
  shown.clear();
  for (PictureWidget* picture : window->findChildren<PictureWidget*>())
    if (picture->objectName().startsWith("L_I_") && picture->isVisible()) shown << picture->objectName();
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"L_I_Hochc_sym", "L_I_Tiefd_sym"}));
  find<QGroupBox>("L_RG_unsym")->findChildren<QRadioButton*>().at(0)->click();
  screenshot(window.get(), "lnetz_page");
}

TEST_F(LNetzView, UIButtonOpensTheWindowWithAlignedListing) {
  QTest::mouseClick(find<QPushButton>("L_B_UI"), Qt::LeftButton);
  QWidget* uiWindow = topLevel("Form6");
  ASSERT_NE(uiWindow, nullptr);
  EXPECT_TRUE(uiWindow->isVisible());
  EXPECT_FALSE(uiWindow->isModal());
  // In the placement check that follows, QRect::right() is the last column inside the frame, hence
  // the + 1: a frame from 0 with width 800 ends at 799, and the window starts at 810.
  EXPECT_EQ(uiWindow->windowTitle(), QStringLiteral("Rivezod                    U und I im L-Netzwerk"));
  // Placed to the right of the main window, clear of it.
  EXPECT_EQ(uiWindow->frameGeometry().left(), window->frameGeometry().right() + 1 + 10);
  EXPECT_FALSE(uiWindow->frameGeometry().intersects(window->frameGeometry()));

  auto* listing = uiWindow->findChild<QPlainTextEdit*>("L_M_UI");
  ASSERT_NE(listing, nullptr);
  EXPECT_TRUE(listing->isReadOnly());
  EXPECT_EQ(listing->toPlainText().split('\n').size(), 13);
  // The tab stop is 48 quarters of an average character, so 12 characters. Dividing by 4.0 keeps
  // the fraction: a width of 7 gives 84, where integer division would give 48.
  EXPECT_DOUBLE_EQ(listing->tabStopDistance(), listing->fontMetrics().averageCharWidth() / 4.0 * 48);
  // Every cell fits its tab column, so the columns line up.
  for (const QString& line : listing->toPlainText().split('\n'))
    for (const QString& cell : line.split('\t').mid(0, line.count('\t')))
      EXPECT_LT(listing->fontMetrics().horizontalAdvance(cell), listing->tabStopDistance()) << cell.toStdString();

  // Peak values: the listing follows.
  const QString rms = listing->toPlainText();
  uiWindow->findChild<QGroupBox*>("L_RG_UsUeff")->findChildren<QRadioButton*>().at(0)->click();
  EXPECT_NE(listing->toPlainText(), rms);
  EXPECT_TRUE(listing->toPlainText().contains(QStringLiteral("955,69 V")));
  auto* power = uiWindow->findChild<QLineEdit*>("L_E_P");
  // 30 dBm is 10^(30/10) = 1000 mW, hence the 1,00 W.
  typeAndEnter(power, "30 dBm");
  EXPECT_EQ(uiWindow->findChild<QLabel*>("L_L_Leistung")->text(), QStringLiteral("1,00 W"));
  EXPECT_TRUE(uiWindow->findChild<PictureWidget*>("L_UI_Image1")->isVisible());
  EXPECT_FALSE(uiWindow->findChild<PictureWidget*>("L_UI_Image2")->isVisible());
  screenshot(uiWindow, "lnetz_window");

  QTest::mouseClick(uiWindow->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_FALSE(uiWindow->isVisible());
}

TEST_F(LNetzView, EveryWindowOfTheFamilyOpensAndCloses) {
  for (const QString name : {"Form4", "Form5", "Form6", "Form7", "Form8"}) {
    program().form(name).show();
    QWidget* w = topLevel(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    EXPECT_TRUE(w->isVisible());
    screenshot(w, "window_" + name);
    // Closing goes through the widget, and the next check asks the model, which must have learned
    // of it.
    w->close();
    EXPECT_FALSE(program().form(name).shown());
  }
  // Left open on purpose: changing the tab of the main window has to hide it.
  program().form("Form6").show();
  program().mainWindow().pageControl("PageControl1").select(2);
  EXPECT_FALSE(topLevel("Form6")->isVisible());
}

}  // namespace
