// The Info dialog's view: built when first shown, the note and the list in
// one place, the link labels and "Schliessen" back to the main window.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "gui_fixture.h"
#include "info.h"

namespace {

using korvan::gui::testing::GuiFixture;

TEST_F(GuiFixture, InfoDialogTogglesOpensLinksAndReturnsToTheMainWindow) {
  QTest::mouseClick(find<QPushButton>("Button4"), Qt::LeftButton);
  QWidget* dialog = topLevel("Form2");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Info"));
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
  screenshot(dialog, "info");

  auto* note = dialog->findChild<QPlainTextEdit*>("Memo1");
  auto* list = dialog->findChild<QListWidget*>("LBCredits1");
  auto* toggle = dialog->findChild<QPushButton*>("Credits");
  ASSERT_TRUE(note && list && toggle);
  EXPECT_TRUE(note->isVisible());
  EXPECT_FALSE(list->isVisible());
  QTest::mouseClick(toggle, Qt::LeftButton);
  EXPECT_FALSE(note->isVisible());
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->item(1)->text(), QStringLiteral("Programmierung geht an nachfolgende OM:"));
  EXPECT_EQ(toggle->text(), QStringLiteral("Hinweis"));

  QTest::mouseClick(dialog->findChild<QLabel*>("L_EMail"), Qt::LeftButton);
  QTest::mouseClick(dialog->findChild<QLabel*>("L_HomePage"), Qt::LeftButton);
  EXPECT_EQ(ui().urls, QStringList({korvan::Info::mailText(), korvan::Info::webPage()}));

  QTest::mouseClick(dialog->findChild<QPushButton*>("OK"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
