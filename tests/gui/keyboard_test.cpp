/*
 * Presses keys in the main window, the secondary windows and the help window, and checks
 * mnemonics, changes of tab, Esc and F1. Qt matches shortcuts against the active window, so the
 * fixture activates the main window at the start, activate() does the same for a form, and a test
 * that returns to the main window has to activate it again. Results are read largely from the
 * model, such as the page index or the recorded help contexts, and in places from the widgets too.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QTest>

#include "gui_fixture.h"
#include "help_window.h"
#include "shortcuts.h"
#include "vi_windows.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

// The letter after a single '&'; null without one.
QChar mnemonicOf(const QString& text) {
  // Stops one short of the end, so a trailing '&' marks nothing and text[i + 1] stays in range.
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
    // Steps over the second half of an escaped "&&". In "Fenster && &Rahmen" the pair at 8 and 9
    // is skipped and the '&' at 11 yields R; without the step, the '&' at 9 would yield the space
    // after it.
    ++i;
  }
  return {};
}

// Every shown push button of a window has a mnemonic of its own.
void expectOwnMnemonics(QWidget* window, const QString& where) {
  // Holds upper-case letters, as mnemonicOf returns them, so "&o" and "&O" clash.
  QSet<QChar> seen;
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    // Buttons on tab pages not shown are left out and may reuse a letter. Visibility is taken
    // relative to the window, so this also works for the help window, which is never shown in that
    // test.
    if (!button->isVisibleTo(window)) continue;
    const QChar letter = mnemonicOf(button->text());
    EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << button->text().toStdString();
    EXPECT_FALSE(seen.contains(letter)) << where.toStdString() << ": " << button->text().toStdString();
    seen.insert(letter);
  }
}

class Keyboard : public GuiFixture {
 protected:
  // The base has to run first, because it creates the window that is activated here.
  void SetUp() override {
    GuiFixture::SetUp();
    QApplication::setActiveWindow(window.get());
  }
  PageControl& tabs() { return program().mainWindow().pageControl("PageControl1"); }
  // Shows a secondary window of the model and makes it the active one.
  QWidget* activate(const QString& name) {
    // Showing comes first: topLevel() finds nothing for a form whose window was never built.
    program().form(name).show();
    QWidget* w = topLevel(name);
    if (w) QApplication::setActiveWindow(w);
    return w;
  }
};

TEST_F(Keyboard, ButtonsHaveMnemonicsOfTheirOwnInEveryWindow) {
  for (int i = 0; i < tabs().pages().size(); ++i) {
    tabs().select(i);
    expectOwnMnemonics(window.get(), QStringLiteral("page %1").arg(i));
  }
  for (const char* name : {"Form3", "Form4", "Form5", "Form6", "Form7", "Form8"})
    expectOwnMnemonics(activate(name), name);
  HelpWindow help;
  expectOwnMnemonics(&help, QStringLiteral("help"));
  // The model's captions stay the program's texts.
  EXPECT_EQ(program().mainWindow().button("Button6").caption(), QStringLiteral("Optionen"));
  EXPECT_EQ(find<QPushButton>("Button6")->text(), QStringLiteral("&Optionen"));
}

TEST(Mnemonics, MarkTheLetterAndKeepAmpersands) {
  QWidget scope;
  auto* first = new QPushButton(QStringLiteral("Fertig"), &scope);
  auto* second = new QPushButton(QStringLiteral("Fenster && Rahmen"), &scope);
  // "O" is passed in as already taken, and the result lists it with the new letters. "Fertig"
  // takes F, so "Fenster && Rahmen" has to move on and gets R, the start of its next word.
  EXPECT_EQ(assignMnemonics(&scope, QStringLiteral("O")), QStringLiteral("OFR"));
  EXPECT_EQ(first->text(), QStringLiteral("&Fertig"));
  EXPECT_EQ(second->text(), QStringLiteral("Fenster && &Rahmen"));
  // The new caption keeps the letter the button already has, here R. "ohne" contains no R and
  // comes back unmarked.
  EXPECT_EQ(mnemonicText(QStringLiteral("Rückwärts"), second), QStringLiteral("&Rückwärts"));
  EXPECT_EQ(mnemonicText(QStringLiteral("ohne"), second), QStringLiteral("ohne"));
}

TEST_F(Keyboard, AltLetterPressesTheButtonAndNeverTypes) {
  tabs().select(2);
  auto* level = find<QLineEdit>("dBm_E_dB");
  ASSERT_NE(level, nullptr);
  level->setFocus();
  const QString before = level->text();
  QTest::keyClick(level, Qt::Key_O, Qt::AltModifier);
  // A mnemonic presses its button at once and lets it go a moment later.
  EXPECT_TRUE(find<QPushButton>("Button6")->isDown());
  EXPECT_EQ(level->text(), before);
  // A letter no button has types nothing either.
  QApplication::setActiveWindow(window.get());
  level->setFocus();
  QTest::keyClick(level, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(level->text(), before);
}

TEST_F(Keyboard, CtrlTabAndCtrlPageKeysChangeTheTab) {
  const int last = tabs().pages().size() - 1;
  // The rows with `last` wrap round at either end. Shift+Tab may arrive as Key_Backtab or as
  // Key_Tab with Shift, and both have to go back one page.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int from, to;
  } cases[] = {
      {Qt::Key_Tab, Qt::ControlModifier, 0, 1},
      {Qt::Key_PageDown, Qt::ControlModifier, 4, 5},
      {Qt::Key_PageDown, Qt::ControlModifier, last, 0},
      {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3, 2},
      {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 3, 2},
      {Qt::Key_PageUp, Qt::ControlModifier, 0, last},
  };
  for (const auto& c : cases) {
    tabs().select(c.from);
    // The key goes to an input field where the page has one, since the field must not swallow it;
    // otherwise the window receives it.
    QWidget* focus = window->pageContainer(c.from)->findChild<QLineEdit*>();
    if (focus) focus->setFocus();
    QTest::keyClick(focus ? focus : window.get(), c.key, c.modifiers);
    EXPECT_EQ(tabs().pageIndex(), c.to) << c.from << " key " << c.key;
  }
}

// X11 offers Ctrl+Shift+Tab under two of the sequences at once, and Qt
// then reports the shortcut as ambiguous instead of activating it.
TEST_F(Keyboard, CtrlShiftTabChangesTheTabWhenTheKeymapOffersItTwice) {
  const QKeySequence backwards(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab);
  QShortcut* found = nullptr;
  for (QShortcut* shortcut : window->findChildren<QShortcut*>())
    if (shortcut->keys().contains(backwards)) found = shortcut;
  ASSERT_NE(found, nullptr);
  tabs().select(3);
  // The last argument marks the event as ambiguous. Sending it straight to the shortcut bypasses
  // the keymap, so the case can be tested on any platform.
  QShortcutEvent ambiguous(backwards, 0, true);
  QCoreApplication::sendEvent(found, &ambiguous);
  EXPECT_EQ(tabs().pageIndex(), 2);
}

TEST_F(Keyboard, EscClosesOptionsAndVoltageAndCurrentWindows) {
  for (const char* name : {"Form3", "Form4", "Form5", "Form6", "Form7", "Form8"}) {
    QWidget* w = activate(name);
    ASSERT_NE(w, nullptr) << name;
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(target, Qt::Key_Escape);
    // Both sides are checked: the model's form must count as closed and its widget must be gone
    // from the screen.
    EXPECT_FALSE(program().form(name).shown()) << name;
    EXPECT_FALSE(w->isVisible()) << name;
  }
  // Esc in the main window ends nothing.
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_FALSE(program().closed());
}

TEST_F(Keyboard, EscClosesTheHelpWindow) {
  HelpWindow help;
  ASSERT_TRUE(help.showTopic(80));
  QApplication::setActiveWindow(&help);
  QTest::keyClick(help.focusWidget() ? help.focusWidget() : &help, Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
}

TEST_F(Keyboard, F1OpensTheTopicOfTheWindowWithTheFocus) {
  // Tab 11 stays selected throughout, so the options and the main window both have to report its
  // topic, while the windows in the loop report their own.
  tabs().select(11);
  for (const char* name : {"Form4", "Form5", "Form6", "Form7", "Form8"}) {
    QWidget* w = activate(name);
    ASSERT_NE(w, nullptr) << name;
    // The count before the key shows that F1 asks for help exactly once, and that back() is this
    // request and not an earlier one.
    const int before = helpContexts().size();
    QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_F1);
    ASSERT_EQ(helpContexts().size(), before + 1) << name;
    EXPECT_EQ(helpContexts().back(), program().viWindow(name).kind().helpContext) << name;
  }
  // The options have no topic of their own: the tab's topic.
  QWidget* options = activate("Form3");
  ASSERT_NE(options, nullptr);
  const int before = helpContexts().size();
  QTest::keyClick(options->focusWidget() ? options->focusWidget() : options, Qt::Key_F1);
  ASSERT_EQ(helpContexts().size(), before + 1);
  EXPECT_EQ(helpContexts().back(), Program::helpContextOfTab(11));
  // The main window's F1 still opens the topic of its tab.
  QApplication::setActiveWindow(window.get());
  QTest::keyClick(window.get(), Qt::Key_F1);
  EXPECT_EQ(helpContexts().back(), Program::helpContextOfTab(11));
}

}  // namespace
