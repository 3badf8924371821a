/*
 * Drives two pages of the main window with synthetic clicks and key presses, then compares the
 * resulting texts, enabled states and pictures. The steps of a test build on one another: radio
 * buttons are chosen before values are typed, and later checks rely on what earlier entries left
 * in the fields. Both tests also require boxes() and reports() to be empty once all input is done.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>

#include "gui_fixture.h"
#include "picture_widget.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

// On the round button itself: a radio button takes clicks on its indicator and text only.
void choose(QRadioButton* item) { QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2)); }

// The old text is selected first so that the keys replace it instead of adding to it; Return then
// ends the edit.
void typeAndEnter(QLineEdit* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

QList<QRadioButton*> itemsOf(QGroupBox* group) { return group->findChildren<QRadioButton*>(); }

TEST_F(GuiFixture, RcPageShowsThePictureAndFieldsOfTheChosenCircuit) {
  program().mainWindow().pageControl("PageControl1").select(7);
  for (const char* name : {"RC_E_F", "RC_E_s", "RC_E_R1", "RC_E_R2", "RC_E_C1", "RC_E_C2"})
    EXPECT_NE(find<QLineEdit>(name), nullptr) << name;
  for (const char* artwork : {"RC_I_RCGlied", "RC_I_Wien", "RC_I_DoppelT"})
    EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/pictures/%1.svg").arg(artwork)).isValid()) << artwork;
  auto* circuit = find<QGroupBox>("RC_RG_Schaltung");
  auto* computed = find<QGroupBox>("RC_RG_Auswahl");
  ASSERT_NE(circuit, nullptr);
  ASSERT_NE(computed, nullptr);
  // The choices below index these lists directly, so a missing item has to stop the test here.
  ASSERT_EQ(itemsOf(circuit).size(), 3);
  ASSERT_EQ(itemsOf(computed).size(), 3);

  choose(itemsOf(circuit)[2]);
  choose(itemsOf(computed)[0]);
  EXPECT_TRUE(find<PictureWidget>("Image31")->isVisible());
  EXPECT_FALSE(find<PictureWidget>("Image1")->isVisible());
  EXPECT_EQ(find<QLabel>("Label30")->text(), QStringLiteral("Mittenfrequenz"));
  // F is the result for this choice, so its field is locked while R1 and C1 are typed.
  EXPECT_FALSE(find<QLineEdit>("RC_E_F")->isEnabled());
  typeAndEnter(find<QLineEdit>("RC_E_R1"), "1k");
  typeAndEnter(find<QLineEdit>("RC_E_C1"), "100n");
  // f = 1 / (2π · 1 kΩ · 100 nF) = 1591.5 Hz. The twin T also fixes the other two parts: R2 = R1 /
  // 2 = 500 Ω and C2 = 2 · C1 = 200 nF.
  EXPECT_EQ(find<QLineEdit>("RC_E_F")->text(), QStringLiteral("1,592 kHz"));
  EXPECT_EQ(find<QLineEdit>("RC_E_R2")->text(), QStringLiteral("500,000 \u2126"));
  EXPECT_EQ(find<QLineEdit>("RC_E_C2")->text(), QStringLiteral("200,000 nF"));
  EXPECT_TRUE(find<QLabel>("Label33")->isEnabled());
  screenshot(window.get(), "rc_page_twin_t");

  choose(itemsOf(circuit)[1]);
  EXPECT_TRUE(find<PictureWidget>("Image32")->isVisible());
  EXPECT_FALSE(find<QLineEdit>("RC_E_R2")->isEnabled());
  // The disabled field holds six blanks, not an empty string.
  EXPECT_EQ(find<QLineEdit>("RC_E_R2")->text(), QStringLiteral("      "));
  screenshot(window.get(), "rc_page_wien");
  choose(itemsOf(circuit)[0]);
  EXPECT_TRUE(find<PictureWidget>("Image1")->isVisible());
  EXPECT_EQ(find<QLabel>("Label30")->text(), QStringLiteral("Grenzfrequenz"));
  EXPECT_FALSE(find<QLabel>("Label35")->isEnabled());
  screenshot(window.get(), "rc_page_rc_glied");
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_TRUE(reports().isEmpty());
}

TEST_F(GuiFixture, TransformPageConvertsBothWays) {
  program().mainWindow().pageControl("PageControl1").select(9);
  for (const char* picture : {"PS_I_Parallel", "PS_I_Serie"}) {
    EXPECT_NE(find<PictureWidget>(picture), nullptr) << picture;
    EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/pictures/%1.svg").arg(picture)).isValid()) << picture;
  }
  typeAndEnter(find<QLineEdit>("PS_E_F"), "1M");
  typeAndEnter(find<QLineEdit>("PS_E_Rp"), "100");
  typeAndEnter(find<QLineEdit>("PS_E_Xp"), "100");
  // Rs = Rp · Xp² / (Rp² + Xp²) = 100 · 10000 / 20000 = 50 Ω. Xs is 50 Ω as well, which at 1 MHz
  // is 50 / (2π · 1 MHz) = 7.958 µH.
  EXPECT_EQ(find<QLineEdit>("PS_E_Rs")->text(), QStringLiteral("50,000 \u2126"));
  EXPECT_EQ(find<QLineEdit>("PS_E_Ls")->text(), QStringLiteral("7,958 µH"));
  // The way back: 3.1831 nF at 1 MHz is again 50 Ω, so with Rs still at 50 Ω, Xp = (50² + 50²) /
  // 50 = 100 Ω.
  typeAndEnter(find<QLineEdit>("PS_E_Cs"), "3,1831n");
  EXPECT_EQ(find<QLineEdit>("PS_E_Xp")->text(), QStringLiteral("100,000 \u2126"));
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_TRUE(reports().isEmpty());
  screenshot(window.get(), "ps_page");
}

}  // namespace
