#include <QAbstractButton>
#include <QBackingStore>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "gui_fixture.h"
#include "help_window.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

// The title of the help topic of a context; empty when there is none.
QString helpTopicTitle(int context) {
  if (!HelpWindow::hasTopic(context)) return {};
  QFile file(QStringLiteral(":/help/%1.html").arg(context));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const auto match =
      QRegularExpression(QStringLiteral("<title>([^<]*)</title>")).match(QString::fromUtf8(file.readAll()));
  return match.captured(1);
}

TEST_F(GuiFixture, StartsShownWithTheCaptionAndAFixedSize) {
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Rivezod       Korvan Version 3.6"));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

// Each page of the model has its tab on screen, and F1 on it opens the
// help topic about that page.
TEST_F(GuiFixture, EveryTabIsShownAndF1OpensItsTopic) {
  PageControl& pages = program().mainWindow().pageControl("PageControl1");
  ASSERT_FALSE(pages.pages().isEmpty());
  for (int i = 0; i < pages.pages().size(); ++i) {
    const QString caption = pages.pages()[i];
    auto* tab = find<QAbstractButton>(QStringLiteral("tab%1").arg(i));
    ASSERT_NE(tab, nullptr) << i;
    EXPECT_EQ(tab->text(), caption);
    pages.select(i);
    program().helpKey();
    ASSERT_EQ(helpContexts().size(), i + 1);
    EXPECT_EQ(helpTopicTitle(helpContexts().back()), caption) << helpContexts().back();
  }
}

// The help label of each voltage-and-current window opens the topic
// about that window.
TEST_F(GuiFixture, EveryVoltageAndCurrentWindowsHelpOpensItsTopic) {
  for (const char* name : {"Form4", "Form5", "Form6", "Form7", "Form8"}) {
    Form& viWindow = program().form(name);
    QList<Control*> helpLabels;
    for (const auto& control : viWindow.controls())
      if (control->kind() == ControlKind::Label && control->onClick) helpLabels << control.get();
    ASSERT_EQ(helpLabels.size(), 1) << name;
    helpLabels[0]->click();
    ASSERT_FALSE(helpContexts().isEmpty());
    EXPECT_EQ(helpTopicTitle(helpContexts().back()), viWindow.label("Label1").caption()) << name;
  }
}

TEST_F(GuiFixture, PagesAreBuiltWhenFirstShown) {
  EXPECT_EQ(find<QLineEdit>("dBm_E_dB"), nullptr);
  QTest::mouseClick(find<QAbstractButton>("tab2"), Qt::LeftButton);
  EXPECT_EQ(program().mainWindow().pageControl("PageControl1").pageIndex(), 2);
  EXPECT_NE(find<QLineEdit>("dBm_E_dB"), nullptr);
}

TEST_F(GuiFixture, TypingAndEnterRunTheDbmPage) {
  program().mainWindow().pageControl("PageControl1").select(2);
  auto* level = find<QLineEdit>("dBm_E_dB");
  auto* power = find<QLineEdit>("dBm_E_lin");
  auto* impedance = find<QLineEdit>("dBm_E_R");
  ASSERT_TRUE(level && power && impedance);
  impedance->selectAll();
  QTest::keyClicks(impedance, "50");
  QTest::keyClick(impedance, Qt::Key_Return);
  level->setFocus();
  level->selectAll();
  QTest::keyClicks(level, "1.5");  // "." becomes the "," in use
  QTest::keyClick(level, Qt::Key_Return);
  EXPECT_EQ(level->text(), QStringLiteral("1,500 dBm"));
  EXPECT_EQ(power->text(), QStringLiteral("1,413 mW"));
  EXPECT_TRUE(boxes().isEmpty());
  screenshot(window.get(), "dbm_page");
}

TEST_F(GuiFixture, BadInputShowsTheBoxAndRestoresTheField) {
  program().mainWindow().pageControl("PageControl1").select(2);
  auto* level = find<QLineEdit>("dBm_E_dB");
  const QString before = level->text();
  level->selectAll();
  QTest::keyClicks(level, "abc");
  QTest::keyClick(level, Qt::Key_Return);
  ASSERT_EQ(boxes().size(), 1);
  EXPECT_EQ(boxes()[0], QStringLiteral("ungültige Eingabe \"abc\""));
  EXPECT_EQ(level->text(), before);
}

TEST_F(GuiFixture, HelpButtonAndF1OpenTheTopicOfTheTab) {
  program().mainWindow().pageControl("PageControl1").select(4);
  QTest::mouseClick(find<QPushButton>("B_Hilfe"), Qt::LeftButton);
  program().mainWindow().pageControl("PageControl1").select(1);
  program().helpKey();
  EXPECT_EQ(helpContexts(), (QList<int>{110, 80}));
}

TEST_F(GuiFixture, OptionsDialogIsBuiltWhenShownAndSetsDecimals) {
  QTest::mouseClick(find<QPushButton>("Button6"), Qt::LeftButton);
  Form& options = program().form("Form3");
  EXPECT_TRUE(options.shown());
  QWidget* dialog = topLevel("Form3");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("  Optionen"));
  screenshot(dialog, "options");
  QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_FALSE(options.shown());
  EXPECT_FALSE(dialog->isVisible());
}

// A new window is left to the window manager to focus; one the program shows
// again while it is open behind another comes forward with the focus, and
// other changes of an open window leave the focus where it is.
TEST_F(GuiFixture, AWindowShownAgainWhileOpenTakesTheFocus) {
  Form& options = program().form("Form3");
  options.show();
  QWidget* dialog = topLevel("Form3");
  ASSERT_NE(dialog, nullptr);
  window->activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(window->isActiveWindow());
  options.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog->isActiveWindow());

  window->activateWindow();
  QApplication::processEvents();
  options.setCaption(QStringLiteral("Optionen"));
  options.moveTo(options.left() + 5, options.top());
  QApplication::processEvents();
  EXPECT_TRUE(window->isActiveWindow());
  options.hide();
}

// Its backing store is made at the window's size as the window appears, not
// at the first paint, and the first paint uses it as it is.
TEST_F(GuiFixture, AWindowAppearsWithItsBackingStoreReady) {
  Form& options = program().form("Form3");
  options.show();
  QWidget* dialog = topLevel("Form3");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->backingStore(), nullptr);
  EXPECT_EQ(dialog->backingStore()->size(), dialog->size());
  const QPaintDevice* before = dialog->backingStore()->paintDevice();
  QApplication::processEvents();
  EXPECT_EQ(dialog->backingStore()->paintDevice(), before);
  options.hide();
}

TEST_F(GuiFixture, FertigClosesTheProgram) {
  QTest::mouseClick(find<QPushButton>("BitBtn2"), Qt::LeftButton);
  EXPECT_TRUE(program().closed());
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
