/*
 * Checks the reactance page and the LC page as the user sees them: fields and pictures exist,
 * choosing a circuit shows its own rows, and typed values give the expected results. Clicks and
 * keys go to the real widgets, while pages and some selections are set through the program object,
 * which the widgets must then follow. The last test compares widget positions before and after
 * each switch to show that the two LC halves are laid out independently.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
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

void typeAndEnter(QLineEdit* edit, const char* text) {
  // Focus has to come first, since the page may react to a field being entered or left as well as
  // to Enter.
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST_F(GuiFixture, ReactancePageShowsEveryFieldAndItsPictures) {
  program().mainWindow().pageControl("PageControl1").select(4);
  for (const char* name : {"XL_E_F", "XL_E_L", "XL_E_X", "XL_E_Z", "XL_E_Q", "XL_E_R", "XC_E_F", "XC_E_C", "XC_E_X",
                           "XC_E_Z", "XC_E_Q", "XC_E_R"})
    EXPECT_NE(find<QLineEdit>(name), nullptr) << name;
  for (const char* picture : {"XL_I_Ersatzschaltbild", "XC_I_Ersatzschaltbild"}) {
    EXPECT_NE(find<PictureWidget>(picture), nullptr) << picture;
    // The renderer loads the picture from the resources by the widget's own name, so a missing or
    // broken SVG fails here even if the widget exists.
    EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/pictures/%1.svg").arg(picture)).isValid()) << picture;
  }

  // "Blindwiderstand" computed: its field is disabled, the result appears.
  auto* group = find<QGroupBox>("XLXC_RG_XL");
  ASSERT_NE(group, nullptr);
  QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
  // The items are picked by index below, so their number is settled first; findChildren returns
  // siblings in the order they were added.
  ASSERT_EQ(items.size(), 3);
  choose(items[2]);
  EXPECT_FALSE(find<QLineEdit>("XL_E_X")->isEnabled());
  typeAndEnter(find<QLineEdit>("XL_E_Q"), "50");
  typeAndEnter(find<QLineEdit>("XL_E_L"), "1u");
  // The last of the three entries completes the input: 2π * 1 MHz * 1 µH = 6,283 ohms.
  typeAndEnter(find<QLineEdit>("XL_E_F"), "1M");
  EXPECT_EQ(find<QLineEdit>("XL_E_X")->text(), QStringLiteral("6,283 \u2126"));
  EXPECT_TRUE(boxes().isEmpty());
  EXPECT_TRUE(reports().isEmpty());
  screenshot(window.get(), "xlxc_page");
}

TEST_F(GuiFixture, LcPageShowsThePictureAndRowsOfTheChosenCircuit) {
  program().mainWindow().pageControl("PageControl1").select(6);
  for (const char* infix : {"R", "P"}) {
    for (const char* picture : {"LC", "RLC", "RLCR"}) {
      const QString name = QStringLiteral("LC_I_%1_%2").arg(infix, picture);
      EXPECT_NE(find<PictureWidget>(name), nullptr) << name.toStdString();
      EXPECT_TRUE(QSvgRenderer(":/pictures/" + name + ".svg").isValid()) << name.toStdString();
    }
  }
  auto* circuit = find<QGroupBox>("LC_RG_R_Schaltung");
  ASSERT_NE(circuit, nullptr);
  QList<QRadioButton*> items = circuit->findChildren<QRadioButton*>();
  ASSERT_EQ(items.size(), 3);

  // The second circuit adds the Rs row, and the same label now reads QB where the first circuit
  // has QL.
  choose(items[1]);
  EXPECT_TRUE(find<PictureWidget>("LC_I_R_RLC")->isVisible());
  EXPECT_FALSE(find<PictureWidget>("LC_I_R_LC")->isVisible());
  EXPECT_TRUE(find<QLineEdit>("LC_E_R_Rs")->isVisible());
  EXPECT_TRUE(find<QLineEdit>("LC_E_R_TL")->isVisible());
  EXPECT_EQ(find<QLabel>("Label23")->text(), QStringLiteral("QB"));
  typeAndEnter(find<QLineEdit>("LC_E_R_F"), "10M");
  typeAndEnter(find<QLineEdit>("LC_E_R_L"), "1u");
  // The reactance is 2π * 10 MHz * 1 µH = 62,832 ohms; divided by a quality of 100 it gives
  // 628,319 milliohms.
  typeAndEnter(find<QLineEdit>("LC_E_R_Q"), "100");
  EXPECT_EQ(find<QLineEdit>("LC_E_R_R")->text(), QStringLiteral("628,319 m\u2126"));
  // Set through the program object instead of a click, so this also shows that the widgets follow
  // a selection made there.
  program().mainWindow().radioGroup("LC_RG_P_Schaltung").select(2);
  EXPECT_TRUE(find<PictureWidget>("LC_I_P_RLCR")->isVisible());
  EXPECT_TRUE(find<QLineEdit>("LC_E_P_RL")->isVisible());
  screenshot(window.get(), "lc_page");

  // Going back must hide the added row again, not just show the other picture.
  choose(items[0]);
  EXPECT_TRUE(find<PictureWidget>("LC_I_R_LC")->isVisible());
  EXPECT_FALSE(find<QLineEdit>("LC_E_R_Rs")->isVisible());
  EXPECT_FALSE(find<QLabel>("Label64")->isVisible());
  EXPECT_EQ(find<QLabel>("Label23")->text(), QStringLiteral("QL"));
  EXPECT_TRUE(boxes().isEmpty());
}

// Choosing another circuit in one half leaves every control of the other
// half where it was.
TEST_F(GuiFixture, LcHalfSwitchMovesNothingInTheOtherHalf) {
  program().mainWindow().pageControl("PageControl1").select(6);
  QWidget* page = window->pageContainer(6);
  // Takes the visible widgets whose names carry the given infix, such as LC_E_R_F for R, with
  // their rectangles in page coordinates. A widget that appears or vanishes changes the map just
  // as a moved one does.
  const auto positions = [page](const char* infix) {
    QMap<QString, QRect> found;
    for (QWidget* widget : page->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^LC_.*_%1_").arg(infix))))
      if (widget->isVisible()) found[widget->objectName()] = QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
    return found;
  };
  const struct {
    const char* switched;
    const char* other;
  } halves[] = {{"R", "P"}, {"P", "R"}};
  // Two halves with nine pairs each, the pairs with from equal to to included. The first round
  // leaves the R half on its last circuit, so the second round measures it in that state.
  for (const auto& half : halves) {
    RadioGroup& circuit = program().mainWindow().radioGroup(QStringLiteral("LC_RG_%1_Schaltung").arg(half.switched));
    for (int from = 0; from < 3; ++from)
      for (int to = 0; to < 3; ++to) {
        circuit.select(from);
        // Qt applies layout changes through posted events; without this the old rectangles would
        // be read.
        QApplication::processEvents();
        const QMap<QString, QRect> before = positions(half.other);
        // Two empty maps would compare equal and prove nothing.
        ASSERT_FALSE(before.isEmpty());
        circuit.select(to);
        QApplication::processEvents();
        EXPECT_EQ(positions(half.other), before) << half.switched << " " << from << " to " << to;
      }
  }
}

}  // namespace
