// The Info dialog's view: built when first shown, the note and the list in
// one place, the link labels and "Schliessen" back to the main window.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui_fixture.h"
#include "gui_ui.h"
#include "info.h"

namespace {

using korvan::gui::testing::GuiFixture;

// Walks through one life of the dialog, and the steps build on each other: the button in the main
// window opens it, the toggle swaps note and list, the labels open their addresses, and OK closes
// it.
TEST_F(GuiFixture, InfoDialogTogglesOpensLinksAndReturnsToTheMainWindow) {
  QTest::mouseClick(find<QPushButton>("Button4"), Qt::LeftButton);
  QWidget* dialog = topLevel("Form2");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Info"));
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
  screenshot(dialog, "info");

  auto* note = dialog->findChild<QPlainTextEdit*>("Memo1");
  auto* list = dialog->findChild<QListWidget*>("LBCredits1");
  auto* toggle = dialog->findChild<QPushButton*>("Credits");
  // findChild gives null for an unknown name or another type, so this stops the test before the
  // pointers are used.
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
  // Comparing the whole list fixes the order, mail before web page, and rules out a third address.
  EXPECT_EQ(ui().urls, QStringList({korvan::Info::mailText(), korvan::Info::webPage()}));

  QTest::mouseClick(dialog->findChild<QPushButton*>("OK"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(window->isVisible());
}

// A message naming an address lets the user select it to copy.
TEST(GuiMessage, TextCanBeSelectedToCopy) {
  korvan::gui::GuiUi ui;
  Qt::TextInteractionFlags flags;
  QString shown;
  // Has to be queued before message(), which blocks in the box's own event loop. The lambda runs
  // inside that loop, reads the label, and accept() lets message() return.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QLabel* label : box->findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("https://"))) {
        flags = label->textInteractionFlags();
        shown = label->text();
      }
    box->accept();
  });
  ui.message(QStringLiteral("Die Adresse lautet:\rhttps://korvan.invalid/"));
  // The carriage return in the text passed in has to reach the label as a newline.
  EXPECT_EQ(shown, QStringLiteral("Die Adresse lautet:\nhttps://korvan.invalid/"));
  EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
  EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
}

}  // namespace
