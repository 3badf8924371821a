/*
 * Works the Pi network page and its listing window through typed values and radio clicks, and
 * checks which panels and drawings show and what the results read. The fixture selects tab 12,
 * sets the decimals and enters six inputs that the expected results depend on. The dark palette
 * serves the screenshots alone; no expectation is made after it is set.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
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

// A dark palette, for a look at the drawings in a dark theme.
QPalette darkPalette() {
  // Roles not set here stay unresolved, so a widget given this palette takes them from the one it
  // would otherwise inherit.
  QPalette p;
  p.setColor(QPalette::Window, QColor(45, 45, 48));
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(30, 30, 30));
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::Button, QColor(60, 60, 64));
  p.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  return p;
}

class PiNetzView : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // Selecting the tab builds the page, so it comes before the search for its fields.
    program().mainWindow().pageControl("PageControl1").select(12);
    // Item 2 goes with the three decimals of the expected texts, such as 3,183 µH.
    program().form("Form3").radioGroup("RG_Nachkomma").select(2);
    for (const auto& [name, text] : {std::pair{"Pi_E_F", "10M"},
                                     {"Pi_E_Z2", "50"},
                                     {"Pi_E_Z1", "1000"},
                                     {"Pi_E_Z1j", "0"},
                                     {"Pi_E_Z2j", "0"},
                                     {"Pi_E_QL", "100"}})
      enterText(find<QLineEdit>(name), text);
  }
};

TEST_F(PiNetzView, PanelsSwitchAndResultsShow) {
  // isVisible is true only when the ancestors are shown as well, so the checks below need the
  // window on screen.
  window->show();
  clickRadioItem(find<QGroupBox>("Pi_RG_Auswahl"), 1);
  EXPECT_FALSE(find<QLineEdit>("Pi_E_B")->isVisible());
  // An assertion, since the steps below type into this field.
  ASSERT_TRUE(find<QLineEdit>("Pi_E_Q")->isVisible());
  clickRadioItem(find<QGroupBox>("Pi_RG_Einvorgabe"), 1);
  enterText(find<QLineEdit>("Pi_E_Q"), "5");
  // 1000 ohms over a Q of 5 is 200 ohms, and 200 / (2π * 10 MHz) = 3.183 µH.
  EXPECT_EQ(find<QLineEdit>("Pi_E_HP_Xp1")->text(), QStringLiteral("3,183 µH"));
  EXPECT_EQ(find<QLineEdit>("Pi_E_TP_Xs")->text(), QStringLiteral("3,396 µH"));
  EXPECT_TRUE(find<QLineEdit>("Pi_E_HP_TL")->isReadOnly());
  EXPECT_TRUE(find<PictureWidget>("Pi_I_Hoch_unsym1")->isVisible());
  EXPECT_FALSE(find<PictureWidget>("Pi_I_Hoch_sym1")->isVisible());
  screenshot(window.get(), "pinetz_page_quality");
  // Back to item 0, which brings the bandwidth field into view again.
  clickRadioItem(find<QGroupBox>("Pi_RG_Auswahl"), 0);
  EXPECT_TRUE(find<QLineEdit>("Pi_E_B")->isVisible());
  EXPECT_EQ(find<QLabel>("Label100")->text(), QStringLiteral("Bandbreite <=  2,271 MHz"));
  clickRadioItem(find<QGroupBox>("Pi_RG_unsym"), 1);
  EXPECT_TRUE(find<PictureWidget>("Pi_I_Tief_sym1")->isVisible());
  EXPECT_FALSE(find<PictureWidget>("Pi_I_Tief_unsym1")->isVisible());
  screenshot(window.get(), "pinetz_page_sym");
  window->setPalette(darkPalette());
  QApplication::processEvents();
  screenshot(window.get(), "pinetz_page_dark");
}

TEST_F(PiNetzView, UIButtonOpensTheListing) {
  QTest::mouseClick(find<QPushButton>("Pi_B_UI"), Qt::LeftButton);
  QWidget* uiWindow = topLevel("Form7");
  ASSERT_NE(uiWindow, nullptr);
  EXPECT_TRUE(uiWindow->isVisible());
  auto* listing = uiWindow->findChild<QPlainTextEdit*>("Pi_M_UI");
  ASSERT_NE(listing, nullptr);
  // split keeps empty parts, so blank lines count towards the 15.
  EXPECT_EQ(listing->toPlainText().split('\n').size(), 15);
  EXPECT_TRUE(uiWindow->findChild<PictureWidget*>("Image1")->isVisible());
  screenshot(uiWindow, "pinetz_window");
  // A palette set on one window does not pass to another by default, so this window is given its
  // own.
  uiWindow->setPalette(darkPalette());
  QApplication::processEvents();
  screenshot(uiWindow, "pinetz_window_dark");
}

}  // namespace
