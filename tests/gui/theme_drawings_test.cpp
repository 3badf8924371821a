// The drawings of every page and voltage-and-current window, as the program
// shows them after a first start, in the desktop's own palette: run once in
// the default palette and once more under the qt6ct platform theme with its
// dark colour scheme (ctest: gui.ThemeDrawings.qt6ct_dark).

#include <QApplication>
#include <QDir>

#include "desktop_support.h"
#include "main_window.h"
#include "picture_widget.h"
#include "program_fixture.h"
#include "vi_windows.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

constexpr double kReadable = 4.5;

class ThemeDrawings : public korvan::testing::ProgramFixture {
 protected:
  ThemeDrawings() : ProgramFixture(korvan::testing::StartProgram::Later, korvan::testing::FirstStart::StartValues) {}
  void SetUp() override {
    window = std::make_unique<MainWindow>(program());
    program().start();
  }
  void TearDown() override { window.reset(); }

  static QWidget* topLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name) return w;
    return nullptr;
  }

  // Every shown drawing of `root` reads on the background behind it.
  static int expectReadableDrawings(QWidget* root, const QColor& background) {
    int drawings = 0;
    for (PictureWidget* picture : widgetsOf<PictureWidget>(root)) {
      if (!picture->isVisible() || picture->artwork().startsWith(QLatin1String("update_"))) continue;
      ++drawings;
      const Inks inks = inksOf(picture->grab().toImage());
      EXPECT_GE(contrastRatio(inks.ink, background), kReadable)
          << picture->objectName().toStdString() << " ink " << inks.ink.name().toStdString() << " on "
          << background.name().toStdString();
    }
    return drawings;
  }

  static void save(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("KORVAN_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    widget->grab().save(folder + "/" + name + ".png");
  }

  std::unique_ptr<MainWindow> window;
};

TEST_F(ThemeDrawings, EveryPageAndWindowShowsItsDrawingsInThePalette) {
  // Under the dark scheme the palette must really be dark: else this run
  // would only repeat the one in the default palette.
  const QColor background = QApplication::palette().color(QPalette::Window);
  if (qEnvironmentVariableIsSet("KORVAN_EXPECT_DARK")) {
    ASSERT_LT(background.lightness(), 100);
  }

  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  int drawings = 0;
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    QApplication::processEvents();
    drawings += expectReadableDrawings(window->pageContainer(i), background);
    save(window.get(), QStringLiteral("page%1").arg(i, 2, 10, QLatin1Char('0')));
  }
  EXPECT_GE(drawings, 20);

  for (const ViWindowKind& kind : kViWindows) {
    program().form(kind.form).show();
    QApplication::processEvents();
    QWidget* uiWindow = topLevel(kind.form);
    ASSERT_NE(uiWindow, nullptr) << kind.form.toStdString();
    EXPECT_GE(expectReadableDrawings(uiWindow, background), 1) << kind.form.toStdString();
    save(uiWindow, kind.form);
    program().form(kind.form).hide();
  }
}

}  // namespace
