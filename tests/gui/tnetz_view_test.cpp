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

class TNetzView : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    program().mainWindow().pageControl("PageControl1").select(13);
    // Item 1 means two decimals, which expected texts such as 115,18 pF rely on.
    program().form("Form3").radioGroup("RG_Nachkomma").select(1);
    for (const auto& [name, text] :
         {std::pair{"T_E_F", "10M"}, {"T_E_Z2", "50"}, {"T_E_Z1", "1000"}, {"T_E_QL", "100"}})
      enterText(find<QLineEdit>(name), text);
  }
  // Both themes, for looking at the pictures by eye.
  static void screenshots(QWidget* widget, const QString& name) {
    screenshot(widget, name + "_light");
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    screenshot(widget, name + "_dark");
    // The palette belongs to the whole application: left dark, it would carry over into the light
    // screenshot of the next call.
    QApplication::setPalette(light);
  }
  QStringList visiblePictures() const {
    QStringList shown;
    for (PictureWidget* picture : window->findChildren<PictureWidget*>())
      if (picture->objectName().startsWith("T_I_") && picture->isVisible()) shown << picture->objectName();
    // findChildren follows the widget tree; sorting lets callers compare with a fixed alphabetical
    // list.
    shown.sort();
    return shown;
  }
};

TEST_F(TNetzView, PageShowsBothSolutionsAndSwitchesPicturesAndPanels) {
  EXPECT_EQ(find<QLineEdit>("T_E_HP_Xs1")->text(), QStringLiteral("115,18 pF"));
  EXPECT_EQ(find<QLineEdit>("T_E_TP_Xs2")->text(), QStringLiteral("3,50 µH"));
  EXPECT_TRUE(find<QLineEdit>("T_E_HP_TL")->isReadOnly());
  EXPECT_EQ(visiblePictures(), (QStringList{"T_I_Hoch_unsym1", "T_I_Tief_unsym1"}));
  EXPECT_TRUE(find<QLineEdit>("T_E_B")->isVisible());
  EXPECT_FALSE(find<QLineEdit>("T_E_Q")->isVisible());
  EXPECT_TRUE(find<QLabel>("Label173")->text().startsWith("Bandbreite <=  "));
  screenshots(window.get(), "tnetz_page");

  // At 10 MHz 115,18 pF is about -138 ohms. A source that already brings -300 ohms leaves some
  // +162 ohms to add, so the first high-pass element becomes a coil and its picture changes, while
  // the low-pass picture stays.
  enterText(find<QLineEdit>("T_E_Z1j"), "-300");
  EXPECT_EQ(visiblePictures(), (QStringList{"T_I_Hoch_unsym5", "T_I_Tief_unsym1"}));
  EXPECT_TRUE(find<QLineEdit>("T_E_HP_Xs1")->text().endsWith("H"));
  clickRadioItem(find<QGroupBox>("T_RG_unsym"), 1);
  EXPECT_EQ(visiblePictures(), (QStringList{"T_I_Hoch_sym5", "T_I_Tief_sym1"}));

  clickRadioItem(find<QGroupBox>("T_RG_Auswahl"), 1);
  EXPECT_FALSE(find<QLineEdit>("T_E_B")->isVisible());
  EXPECT_TRUE(find<QLineEdit>("T_E_Q")->isVisible());
  // Being shown does not open the field for entry: it stays disabled until T_RG_Einvorgabe is set
  // to its second item.
  EXPECT_FALSE(find<QLineEdit>("T_E_Q")->isEnabled());
  clickRadioItem(find<QGroupBox>("T_RG_Einvorgabe"), 1);
  EXPECT_TRUE(find<QLineEdit>("T_E_Q")->isEnabled());
  enterText(find<QLineEdit>("T_E_Q"), "8");
  EXPECT_EQ(find<QLineEdit>("T_E_Q")->text(), QStringLiteral("8,00"));
  screenshots(window.get(), "tnetz_page_sym_quality");
}

TEST_F(TNetzView, UIButtonOpensTheWindowWithAlignedListing) {
  QTest::mouseClick(find<QPushButton>("T_B_UI"), Qt::LeftButton);
  QWidget* uiWindow = topLevel("Form8");
  ASSERT_NE(uiWindow, nullptr);
  EXPECT_TRUE(uiWindow->isVisible());
  EXPECT_EQ(uiWindow->windowTitle(), QStringLiteral("Rivezod                    U und I im T-Netzwerk"));
  auto* listing = uiWindow->findChild<QPlainTextEdit*>("T_M_UI");
  ASSERT_NE(listing, nullptr);
  // split also counts an empty piece after a final line break. The loop below skips each line's
  // last cell, as no tab follows it.
  EXPECT_EQ(listing->toPlainText().split('\n').size(), 15);
  // Every cell fits its tab column, so the columns line up.
  for (const QString& line : listing->toPlainText().split('\n'))
    for (const QString& cell : line.split('\t').mid(0, line.count('\t')))
      EXPECT_LT(listing->fontMetrics().horizontalAdvance(cell), listing->tabStopDistance()) << cell.toStdString();
  EXPECT_TRUE(uiWindow->findChild<PictureWidget*>("Image1")->isVisible());
  const QString before = listing->toPlainText();
  // A new power rewrites the listing while the window is open; 30 dBm is 1 W.
  enterText(uiWindow->findChild<QLineEdit*>("T_E_P"), "30 dBm");
  EXPECT_NE(listing->toPlainText(), before);
  screenshots(uiWindow, "tnetz_window");
  QTest::mouseClick(uiWindow->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_FALSE(uiWindow->isVisible());
}

}  // namespace
