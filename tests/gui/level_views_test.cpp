// The views of the dB, dB rel. and dBµV pages: every control of the page is
// on screen, bound by name, and the dB page's fields react to leaving.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "gui_fixture.h"

using namespace korvan;
using namespace korvan::gui::testing;

namespace {

// Selects through the model, so the tests also depend on the view following it.
void selectTab(Program& program, int index) { program.mainWindow().pageControl("PageControl1").select(index); }

TEST_F(GuiFixture, LevelPagesShowEveryEdit) {
  const struct {
    int tab;
    QStringList edits;
  } pages[] = {
      {0,
       {"dB_U_E_Uin", "db_U_a_dB", "dB_U_a_lin", "dB_U_E_Uout", "db_P_E_Pin", "db_P_a_dB", "db_P_a_lin",
        "db_P_E_Pout"}},
      {1,
       {"dBrelU_E_0dB", "dBrelU_E_p20dB", "dBrelU_E_p10dB", "dBrelU_E_p6dB", "dBrelU_E_p3dB", "dBrelU_E_p1dB",
        "dBrelU_E_m1dB", "dBrelU_E_m3dB", "dBrelU_E_m6dB", "dBrelU_E_m10dB", "dBrelU_E_m20dB", "dBrelU_E_pdB",
        "dBrelU_E_pUdB", "dBrelU_E_mdB", "dBrelU_E_mUdB", "dBrelU_E_pmdB", "dBrelU_E_pmUdBo", "dBrelU_E_pmUdBu"}},
      {3, {"dBuV_E_dB", "dBuV_E_Ueff", "dBuV_E_Uss", "dBuV_E_R", "dBuV_E_dBm", "dBuV_E_lin"}},
  };
  for (const auto& page : pages) {
    selectTab(program(), page.tab);
    for (const QString& name : page.edits) {
      auto* edit = find<QLineEdit>(name);
      ASSERT_NE(edit, nullptr) << name.toStdString();
      // Compares the widget with the model's edit of the same name; a field bound to the wrong
      // edit shows up here once their texts differ.
      EXPECT_EQ(edit->text(), program().mainWindow().edit(name).text()) << name.toStdString();
    }
  }
  // The fields for fixed steps only show results, while the one for a free dB value accepts input.
  EXPECT_TRUE(find<QLineEdit>("dBrelU_E_p20dB")->isReadOnly());
  EXPECT_FALSE(find<QLineEdit>("dBrelU_E_pdB")->isReadOnly());
}

TEST_F(GuiFixture, DbPageSubPagesFollowTheModel) {
  selectTab(program(), 0);
  auto* tabs = find<QTabWidget>("PageControl2");
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->tabText(0), "Leistung");
  EXPECT_EQ(tabs->tabText(1), "Spannung");
  // The opposite direction to selectTab: the widget is switched and the model has to follow.
  tabs->setCurrentIndex(1);
  EXPECT_EQ(program().mainWindow().pageControl("PageControl2").pageIndex(), 1);
}

// The dB field is typed into without Enter, so only the loss of focus can make the program take
// the value.
TEST_F(GuiFixture, LeavingTheDbFieldUpdatesFactorAndLabel) {
  window->activateWindow();
  // Focus events reach a field only in the active window; without this, leaving the dB field would
  // go unnoticed.
  QApplication::setActiveWindow(window.get());
  selectTab(program(), 0);
  // The voltage fields lie on sub-page 1, which has to be shown before they can take the focus.
  program().mainWindow().pageControl("PageControl2").select(1);
  auto* dB = find<QLineEdit>("db_U_a_dB");
  auto* factor = find<QLineEdit>("dB_U_a_lin");
  auto* input = find<QLineEdit>("dB_U_E_Uin");
  auto* gain = find<QLabel>("dB_L_U_Verstaerkung");
  ASSERT_TRUE(dB && factor && input && gain);

  input->setFocus();
  input->selectAll();
  QTest::keyClicks(input, "1");
  QTest::keyClick(input, Qt::Key_Return);
  dB->setFocus();
  dB->selectAll();
  QTest::keyClicks(dB, "-6");
  input->setFocus();  // leaves the dB field
  // The factor is a voltage ratio: 10^(-6/20) = 0.501. As a power ratio, -6 dB would give 0.251.
  EXPECT_EQ(factor->text(), "0,501");
  EXPECT_EQ(dB->text(), "-6,000 dB");
  // A negative level turns the label's gain into attenuation.
  EXPECT_EQ(gain->text(), QStringLiteral("Dämpfung"));
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_TRUE(reports().isEmpty());
  screenshot(window.get(), "db_page_voltage");
  program().mainWindow().pageControl("PageControl2").select(0);
  screenshot(window.get(), "db_page_power");
}

TEST_F(GuiFixture, LevelPagesScreenshots) {
  selectTab(program(), 1);
  Form& main = program().mainWindow();
  // Types and presses Enter in the model, so no widget needs the focus. One dB above 775 mV is 775
  // * 10^(1/20) = 869.564 mV, which the view has to show.
  main.edit("dBrelU_E_0dB").setUserText("775m");
  main.edit("dBrelU_E_0dB").pressEnter();
  EXPECT_EQ(find<QLineEdit>("dBrelU_E_p1dB")->text(), "869,564 mV");
  screenshot(window.get(), "dbrel_page");
  selectTab(program(), 3);
  screenshot(window.get(), "dbuv_page");
}

}  // namespace
