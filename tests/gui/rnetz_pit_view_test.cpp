/*
 * Checks two resistor network pages and the separate window each opens with a button. Values are
 * typed on the page, the computed resistors and the visible drawings are compared, and then the
 * button is clicked and the listing in the new window is examined. Two decimals are set before any
 * value is read, because the expected texts depend on that option. The listing is checked for its
 * number of lines and for columns that line up.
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

void typeAndEnter(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Calls click() on the button instead of sending a mouse event, so the place of the indicator does
// not matter here.
void clickItem(QGroupBox* group, int index) { group->findChildren<QRadioButton*>().at(index)->click(); }

class RNetzPiTView : public GuiFixture {
 protected:
  // The prefix may be as broad as "R", which also matches names such as RC_I_Wien; those sit on
  // pages not in front and so are not visible. "_I_" keeps out pictures named otherwise.
  QStringList shownPictures(const QString& prefix) const {
    QStringList shown;
    for (PictureWidget* picture : window->findChildren<PictureWidget*>())
      if (picture->objectName().startsWith(prefix) && picture->objectName().contains("_I_") && picture->isVisible())
        shown << picture->objectName();
    // Sorting frees the expected lists from the order of the child widgets. Capitals sort before
    // the underscore, so RPi_I_unsym and RT_I_unsym come ahead of R_I_unsym1.
    shown.sort();
    return shown;
  }
  // Every cell fits its tab column, so the columns line up.
  static void expectAlignedColumns(QPlainTextEdit* listing) {
    for (const QString& line : listing->toPlainText().split('\n'))
      for (const QString& cell : line.split('\t').mid(0, line.count('\t')))
        EXPECT_LT(listing->fontMetrics().horizontalAdvance(cell), listing->tabStopDistance()) << cell.toStdString();
  }
};

TEST_F(RNetzPiTView, RPageShowsResultsMinimumAndPictures) {
  program().mainWindow().pageControl("PageControl1").select(10);
  program().form("Form3").radioGroup("RG_Nachkomma").select(1);
  clickItem(find<QGroupBox>("R_RG_unsym"), 0);
  clickItem(find<QGroupBox>("R_RG_LNetz"), 0);
  typeAndEnter(find<QLineEdit>("R_E_Z1"), "100");
  typeAndEnter(find<QLineEdit>("R_E_Z2"), "50");
  typeAndEnter(find<QLineEdit>("R_E_D"), "12");
  // 12 dB is a power ratio of 15.85. With the 100 Ω side matched, the voltage ratio is √(50 / 100
  // / 15.85) = 0.1776, which leaves 100 - 17.76 = 82.24 Ω in series.
  EXPECT_EQ(find<QLineEdit>("R_E_L_R1")->text(), QStringLiteral("82,24 \u2126"));
  EXPECT_EQ(find<QLineEdit>("R_E_Pi_R1")->text(), QStringLiteral("265,69 \u2126"));
  EXPECT_TRUE(find<QLineEdit>("R_E_T_R3")->isReadOnly());
  // The minimum follows from the impedances alone: (√2 + √(2 - 1))² = 5.83, which is 7.66 dB. The
  // 12 dB typed above lies over it.
  EXPECT_EQ(find<QLabel>("L_R_Netz_Min_A")->text(), QStringLiteral("Dämpfung >  7,66  dB"));
  EXPECT_EQ(shownPictures("R"), (QStringList{"RPi_I_unsym", "RT_I_unsym", "R_I_unsym1"}));
  clickItem(find<QGroupBox>("R_RG_unsym"), 1);
  EXPECT_EQ(shownPictures("R"), (QStringList{"RPi_I_sym", "RT_I_sym", "R_I_sym1"}));
  clickItem(find<QGroupBox>("R_RG_unsym"), 0);
  screenshot(window.get(), "rnetz_page");
  // Equal impedances need no choice of the matched side.
  typeAndEnter(find<QLineEdit>("R_E_Z1"), "50");
  EXPECT_FALSE(find<QGroupBox>("R_RG_LNetz")->isVisible());

  QTest::mouseClick(find<QPushButton>("R_B_UI"), Qt::LeftButton);
  QWidget* uiWindow = topLevel("Form5");
  ASSERT_NE(uiWindow, nullptr);
  EXPECT_TRUE(uiWindow->isVisible());
  auto* listing = uiWindow->findChild<QPlainTextEdit*>("R_M_UI");
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(listing->toPlainText().split('\n').size(), 19);
  expectAlignedColumns(listing);
  EXPECT_TRUE(uiWindow->findChild<PictureWidget*>("Image1")->isVisible());
  EXPECT_TRUE(uiWindow->findChild<PictureWidget*>("Image2")->isVisible());
  screenshot(uiWindow, "rnetz_window");
}

TEST_F(RNetzPiTView, AttenuatorPageShowsResultsAndSwitchesDrawings) {
  program().mainWindow().pageControl("PageControl1").select(8);
  program().form("Form3").radioGroup("RG_Nachkomma").select(1);
  typeAndEnter(find<QLineEdit>("PiT_E_dB"), "6");
  typeAndEnter(find<QLineEdit>("PiT_E_Z"), "50");
  // 6 dB is a voltage ratio K = 1.9953. The Pi series resistor is 50 · (K² - 1) / (2K) = 37.35 Ω,
  // and the T series arms are 50 · (K - 1) / (K + 1) = 16.61 Ω.
  EXPECT_EQ(find<QLineEdit>("PiT_Pi_E_R_R1")->text(), QStringLiteral("37,35 \u2126"));
  EXPECT_EQ(find<QLineEdit>("PiT_T_E_R_R23")->text(), QStringLiteral("16,61 \u2126"));
  clickItem(find<QGroupBox>("PiT_RG_unsym"), 1);
  EXPECT_EQ(shownPictures("PiT_I_"), (QStringList{"PiT_I_Pi_sym", "PiT_I_T_sym"}));
  // The symmetrical form splits the series resistor between both lines: 37.35 / 2 = 18.68 Ω.
  EXPECT_EQ(find<QLineEdit>("PiT_Pi_E_R_R1")->text(), QStringLiteral("18,68 \u2126"));
  clickItem(find<QGroupBox>("PiT_RG_unsym"), 0);
  EXPECT_EQ(shownPictures("PiT_I_"), (QStringList{"PiT_I_Pi_unsym", "PiT_I_T_unsym"}));
  screenshot(window.get(), "pit_page");

  QTest::mouseClick(find<QPushButton>("PiT_B_UI"), Qt::LeftButton);
  QWidget* uiWindow = topLevel("Form4");
  ASSERT_NE(uiWindow, nullptr);
  auto* listing = uiWindow->findChild<QPlainTextEdit*>("PS_M_UI");
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(listing->toPlainText().split('\n').size(), 12);
  typeAndEnter(uiWindow->findChild<QLineEdit*>("PiT_E_P"), "30 dBm");
  // 30 dBm is 10^(30 / 10) = 1000 mW.
  EXPECT_EQ(uiWindow->findChild<QLabel*>("PiT_L_Leistung")->text(), QStringLiteral("1,00 W"));
  expectAlignedColumns(listing);
  screenshot(uiWindow, "pit_window");
}

}  // namespace
