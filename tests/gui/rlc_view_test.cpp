/*
 * Exercises the series and parallel sheets of one page: what they show on opening, what they
 * compute, and which fields, labels and pictures each choice brings up. The fixture opens the
 * page, and the tests then pick circuit, display and group before typing, because these choices
 * decide which fields are visible. Later steps switch the choices without typing the values again,
 * so they also check that the entered values carry over from one group to the next. Screenshots
 * are taken between the steps.
 */
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTest>

#include "gui_fixture.h"
#include "picture_widget.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

void choose(QRadioButton* item) { QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2)); }

// The text is decoded as UTF-8 because entries such as "1µ" hold a character outside ASCII.
void typeAndEnter(QLineEdit* edit, const char* text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, QString::fromUtf8(text));
  QTest::keyClick(edit, Qt::Key_Return);
}

class RlcView : public GuiFixture {
 protected:
  // The base fixture has to run first: the page can be selected only once the program and its
  // window are set up.
  void SetUp() override {
    GuiFixture::SetUp();
    program().mainWindow().pageControl("PageControl1").select(5);
  }
  // Pending layout changes first, so that the picture shows what a user sees.
  void shot(const QString& name) {
    QCoreApplication::processEvents();
    screenshot(window.get(), name);
  }
  QTabWidget* sheets() const { return find<QTabWidget>("PageControl3"); }
  // Items count from 0 in the order findChildren returns them. ASSERT_NE needs a void function and
  // leaves only this helper, not the calling test.
  void chooseItem(const QString& group, int item) {
    auto* box = find<QGroupBox>(group);
    ASSERT_NE(box, nullptr) << group.toStdString();
    choose(box->findChildren<QRadioButton*>().at(item));
  }
  // isVisible() is false as soon as a parent is hidden, so pictures on the sheet that is not in
  // front drop out. Comparing the result with a one-element list therefore proves that exactly one
  // picture with the prefix is shown.
  QStringList visiblePictures(const QString& prefix) const {
    QStringList shown;
    for (PictureWidget* picture : window->findChildren<PictureWidget*>())
      if (picture->objectName().startsWith(prefix) && picture->isVisible()) shown << picture->objectName();
    return shown;
  }
  // Every visible field of a sheet holds its text with room to spare.
  void expectTextsFit(const QString& prefix) const {
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
      if (!edit->objectName().startsWith(prefix) || !edit->isVisible()) continue;
      // The width left for text: the contents less the text margins, with 4 more pixels held back.
      const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
      EXPECT_LT(edit->fontMetrics().horizontalAdvance(edit->text()), room)
          << edit->objectName().toStdString() << " " << edit->text().toStdString();
      // These samples are measured in each visible field whatever it holds now, so a field too
      // narrow for a long value fails even while its present text is short.
      for (const char* longest : {"-123,456 mvar", "-1,235E-012 mvar", "1,235E+012 °deg"})
        EXPECT_LT(edit->fontMetrics().horizontalAdvance(QString::fromUtf8(longest)), room)
            << edit->objectName().toStdString();
    }
  }
};

TEST_F(RlcView, OpensOnTheParallelSheetWithEveryPicture) {
  ASSERT_NE(sheets(), nullptr);
  EXPECT_EQ(sheets()->currentIndex(), 1);
  EXPECT_EQ(sheets()->tabText(0), QStringLiteral("Reihe"));
  EXPECT_EQ(sheets()->tabText(1), QStringLiteral("Parallel"));
  // 2 sheets, 3 circuits and 3 groups make 18 drawings. Both the widget and the SVG resource of
  // the same name are checked, since either could be missing alone.
  for (const char* infix : {"R", "P"})
    for (const char* circuit : {"RLC", "RL", "RC"})
      for (int group = 1; group <= 3; ++group) {
        const QString name = QStringLiteral("RLC_I_%1_%2%3").arg(infix, circuit).arg(group);
        EXPECT_NE(find<PictureWidget>(name), nullptr) << name.toStdString();
        EXPECT_TRUE(QSvgRenderer(":/pictures/" + name + ".svg").isValid()) << name.toStdString();
      }
}

TEST_F(RlcView, SeriesSheetComputesAndShowsTheChosenGroup) {
  // The page opens on sheet 1, so the series sheet has to be brought to the front before its
  // fields count as visible.
  sheets()->setCurrentIndex(0);
  chooseItem("RLC_RG_R_Schaltung", 0);
  chooseItem("RLC_RG_R_Display", 0);
  chooseItem("RLC_RG_R_Auswahl", 1);
  // Only the first entry spells out std::pair; it fixes the element type for the plain braces
  // after it.
  for (const auto& [name, text] : {std::pair{"RLC_E_R_F", "1k"},
                                   {"RLC_E_R_R", "100"},
                                   {"RLC_E_R_L", "10m"},
                                   {"RLC_E_R_C", "1µ"},
                                   {"RLC_E_R_I", "10m"}})
    typeAndEnter(find<QLineEdit>(name), text);
  // XL = 62.83 Ω and XC = 159.15 Ω leave -96.32 Ω, so Z = √(100² + 96.32²) = 138.85 Ω, and 10 mA
  // through it gives 1.388 V.
  EXPECT_EQ(find<QLineEdit>("RLC_E_R_U_Be")->text(), QStringLiteral("1,388 V"));
  EXPECT_EQ(visiblePictures("RLC_I_R_"), QStringList{"RLC_I_R_RLC2"});
  EXPECT_FALSE(find<QLineEdit>("RLC_E_R_Z_Re")->isVisible());
  shot("rlc_series_voltages");

  chooseItem("RLC_RG_R_Auswahl", 0);
  EXPECT_EQ(find<QLineEdit>("RLC_E_R_Z_Be")->text(), QStringLiteral("138,846 \u2126"));
  // The sign stands in the label: XC outweighs XL here, so the reactance is negative.
  EXPECT_EQ(find<QLabel>("RLC_L_R_j")->text(), QStringLiteral("-j"));
  EXPECT_EQ(find<QLabel>("RLC_L_R_XL")->text(), QStringLiteral("Blindwiderstand XL"));
  EXPECT_TRUE(find<QLineEdit>("RLC_E_R_XL")->isVisible());
  EXPECT_FALSE(find<QLineEdit>("RLC_E_R_I")->isVisible());
  expectTextsFit("RLC_E_R_");
  shot("rlc_series_impedance");

  chooseItem("RLC_RG_R_Display", 1);
  chooseItem("RLC_RG_R_Schaltung", 2);
  EXPECT_EQ(find<QLabel>("RLC_L_R_XC")->text(), QStringLiteral("Blindleitwert BC"));
  EXPECT_TRUE(find<QLineEdit>("RLC_E_R_BC")->isVisible());
  EXPECT_FALSE(find<QLineEdit>("RLC_E_R_L")->isVisible());
  // The digit in a picture's name is the item of the Auswahl group plus one: item 0 shows RC1, as
  // item 1 showed RLC2 above.
  EXPECT_EQ(visiblePictures("RLC_I_R_"), QStringList{"RLC_I_R_RC1"});
  shot("rlc_series_rc_admittance");

  // The longest texts: SCI with a small reactive power.
  chooseItem("RLC_RG_R_Auswahl", 2);
  program().form("Form3").radioGroup("RG_Ansicht").select(1);
  typeAndEnter(find<QLineEdit>("RLC_E_R_QC"), "123,456µ");
  expectTextsFit("RLC_E_R_");
  shot("rlc_series_powers_sci");
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
}

TEST_F(RlcView, ParallelSheetComputesAndShowsTheChosenGroup) {
  // No sheet change is needed, as the parallel sheet is in front on opening.
  chooseItem("RLC_RG_P_Schaltung", 0);
  chooseItem("RLC_RG_P_Display", 1);
  chooseItem("RLC_RG_P_Auswahl", 2);
  for (const auto& [name, text] : {std::pair{"RLC_E_P_F", "1k"},
                                   {"RLC_E_P_G", "10m"},
                                   {"RLC_E_P_U", "1"},
                                   {"RLC_E_P_QL", "15,915m"},
                                   {"RLC_E_P_QC", "6,28319m"}})
    typeAndEnter(find<QLineEdit>(name), text);
  // The reactive powers partly cancel: 15.92 - 6.28 = 9.63 mvar. With P = 1 V² · 10 mS = 10 mW, S
  // = √(10² + 9.63²), about 13.88 mVA.
  EXPECT_EQ(find<QLineEdit>("RLC_E_P_S_Be")->text(), QStringLiteral("13,885 mVA"));
  EXPECT_EQ(visiblePictures("RLC_I_P_"), QStringList{"RLC_I_P_RLC3"});
  shot("rlc_parallel_powers");

  chooseItem("RLC_RG_P_Auswahl", 0);
  EXPECT_TRUE(find<QLabel>("RLC_L_P_BL")->isVisible());
  EXPECT_FALSE(find<QLabel>("RLC_L_P_XL")->isVisible());
  // At 1 V the powers in mvar equal the susceptances in mS, so B = 6.28 - 15.92 = -9.63 mS against
  // G = 10 mS. The inductive part prevails and the angle is negative, about -43.9°.
  EXPECT_EQ(find<QLineEdit>("RLC_E_P_deg")->text(), QStringLiteral("-43,927 °deg"));
  shot("rlc_parallel_admittance");

  chooseItem("RLC_RG_P_Display", 0);
  chooseItem("RLC_RG_P_Auswahl", 1);
  program().form("Form3").radioGroup("RG_Ansicht").select(2);
  EXPECT_EQ(find<QLabel>("RLC_L_P_j")->text(), QStringLiteral("-j"));
  expectTextsFit("RLC_E_P_");
  shot("rlc_parallel_currents_eng");
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
  EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
}

}  // namespace
