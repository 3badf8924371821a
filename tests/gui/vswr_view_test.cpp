/*
 * Checks the standing wave page by typing into its fields and pressing Enter, each test starting
 * from 10 W forward power, 50 ohms and an SWR of 1.5.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include "gui_fixture.h"
#include "picture_widget.h"

using korvan::gui::PictureWidget;
using namespace korvan::gui::testing;

namespace {

void typeAndEnter(QLineEdit* edit, const QString& text) {
  // With everything selected, the first key replaces the old text instead of adding to it.
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

class VswrView : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    program().mainWindow().pageControl("PageControl1").select(14);
    program().form("Form3").radioGroup("RG_Nachkomma").select(1);
    for (const auto& [name, text] : {std::pair{"VSWR_E_Pv", "10"}, {"VSWR_E_Z1", "50"}, {"VSWR_E_SWR", "1.5"}})
      typeAndEnter(find<QLineEdit>(name), text);
  }
};

TEST_F(VswrView, EnterInAFieldUpdatesEveryOther) {
  // r = (1.5 - 1) / (1.5 + 1) = 0.2, and Z2a = 1.5 * 50 = 75 ohms.
  EXPECT_EQ(find<QLineEdit>("VSWR_E_r")->text(), QStringLiteral("0,20"));
  EXPECT_EQ(find<QLineEdit>("VSWR_E_Z2a")->text(), QStringLiteral("75,00 \u2126"));
  // 2.5 W of 10 W reflected gives r = sqrt(0.25) = 0.5 and an SWR of 1.5 / 0.5 = 3. The load takes
  // 7.5 W in 150 ohms, so its voltage is sqrt(7.5 * 150) = 33.54 V.
  typeAndEnter(find<QLineEdit>("VSWR_E_Pr"), "2,5");
  EXPECT_EQ(find<QLineEdit>("VSWR_E_SWR")->text(), QStringLiteral("3,00"));
  EXPECT_EQ(find<QLineEdit>("VSWR_E_Pl")->text(), QStringLiteral("7,50 W"));
  EXPECT_EQ(find<QLineEdit>("VSWR_E_UZ2a")->text(), QStringLiteral("33,54 V"));
  // The source voltages are results; the load voltages stay editable.
  EXPECT_TRUE(find<QLineEdit>("VSWR_E_UZ1a")->isReadOnly());
  EXPECT_TRUE(find<QLineEdit>("VSWR_E_UZ1b")->isReadOnly());
  EXPECT_FALSE(find<QLineEdit>("VSWR_E_UZ2a")->isReadOnly());
  EXPECT_EQ(find<QLineEdit>("VSWR_E_SWR")->toolTip(), QStringLiteral("Eingabe und Anzeige des Stehwellenverhältnises"));
  auto* picture = find<PictureWidget>("VSWR_I_Schaltung");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->isVisible());
  screenshot(window.get(), "vswr_page");
}

TEST_F(VswrView, RefusedPowerShowsTheMessageAndRestoresTheField) {
  // More than the 10 W forward power. The field returns to the calculated 0.2² * 10 W = 400 mW.
  typeAndEnter(find<QLineEdit>("VSWR_E_Pr"), "11");
  EXPECT_EQ(boxes(), QStringList{"Die reflektierte Leistung darf nicht größer als die vorlaufende Leistung sein!"});
  EXPECT_EQ(find<QLineEdit>("VSWR_E_Pr")->text(), QStringLiteral("400,00 mW"));
}

}  // namespace
