// Run once per screen and scale factor (see tests/CMakeLists.txt).

#include "screen_fit.h"

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include "desktop_support.h"
#include "gui_fixture.h"
#include "gui_ui.h"
#include "help_window.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

class ScreenFit : public GuiFixture {
 protected:
  static QString describe(const QWidget* w) {
    QString text;
    QDebug(&text) << w->objectName() << w->frameGeometry() << "on" << w->screen()->availableGeometry() << "scale"
                  << qgetenv("QT_SCALE_FACTOR");
    return text;
  }
};

TEST_F(ScreenFit, MainWindowAndEveryPageFit) {
  QApplication::processEvents();
  EXPECT_TRUE(onScreen(window.get())) << describe(window.get()).toStdString();
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    QApplication::processEvents();
    // A page never gets less than it needs: where the window is too small,
    // the page area scrolls instead.
    QWidget* page = window->pageContainer(i);
    EXPECT_GE(page->width(), page->minimumSizeHint().width()) << i;
    EXPECT_GE(page->height(), page->minimumSizeHint().height()) << i;
  }
}

// Every page shows whole, without scroll bars, unless the screen is too
// small for the window: then the window fills the screen at least one way.
void expectEveryPageShownWhole(Program& program, MainWindow& window) {
  // The part of the screen the window may fill, whole device pixels only.
  const QRect area = wholePixelArea(window.screen()->availableGeometry(), window.screen()->devicePixelRatio());
  PageControl& tabs = program.mainWindow().pageControl("PageControl1");
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    QApplication::processEvents();
    QWidget* page = window.pageContainer(i);
    // page, stack, viewport, scroll area
    auto* scroller = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(scroller, nullptr);
    // A window made smaller than it asks for, either way, may scroll both
    // ways: one scroll bar takes room from the other direction.
    const QSize frame = window.frameGeometry().size();
    if (frame.width() >= area.width() || frame.height() >= area.height()) continue;
    EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << "page " << i;
    EXPECT_FALSE(scroller->verticalScrollBar()->isVisible()) << "page " << i;
    QWidget* viewport = scroller->viewport();
    for (QWidget* leaf : shownLeaves(page)) {
      const QRect shown(leaf->mapTo(viewport, QPoint(0, 0)), leaf->size());
      EXPECT_TRUE(viewport->rect().contains(shown))
          << "page " << i << ": " << leaf->objectName().toStdString() << " cut off";
    }
  }
}

TEST_F(ScreenFit, EveryPageShowsWholeWhereTheScreenHasRoom) {
  QApplication::processEvents();
  // A full-HD screen at scale 1 always has room.
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") && window->screen()->size() == QSize(1920, 1080)) {
    EXPECT_LT(window->frameGeometry().width(), window->screen()->availableGeometry().width());
    EXPECT_LT(window->frameGeometry().height(), window->screen()->availableGeometry().height());
  }
  expectEveryPageShownWhole(program(), *window);
}

// A desktop font larger than the one the pages were laid out in.
class ScreenFitLargeFont : public ScreenFit {
 protected:
  void SetUp() override {
    QFont larger = saved_;
    larger.setPointSizeF(12);
    QApplication::setFont(larger);
    ScreenFit::SetUp();
  }
  void TearDown() override {
    ScreenFit::TearDown();
    QApplication::setFont(saved_);
  }

 private:
  QFont saved_ = QApplication::font();
};

TEST_F(ScreenFitLargeFont, EveryPageShowsWholeWhereTheScreenHasRoom) {
  QApplication::processEvents();
  expectEveryPageShownWhole(program(), *window);
}

TEST_F(ScreenFit, SecondaryWindowsFitWhereverTheModelPutsThem) {
  Form& options = program().form("Form3");
  options.show();
  QApplication::processEvents();
  ASSERT_NE(topLevel("Form3"), nullptr);
  EXPECT_TRUE(onScreen(topLevel("Form3"))) << describe(topLevel("Form3")).toStdString();
  options.hide();
  // Left of, over and right of the main window, the main window at the
  // screen's corners.
  const QRect area = window->screen()->availableGeometry();
  for (const QPoint corner : {area.topLeft(), QPoint(area.right() - 100, area.bottom() - 100)}) {
    program().mainWindow().moveTo(corner.x(), corner.y());
    for (int position = 0; position < 3; ++position) {
      options.radioGroup("UI_Position").select(position);
      for (const char* name : {"Form4", "Form5", "Form6", "Form7", "Form8"}) {
        program().form(name).show();
        QApplication::processEvents();
        QWidget* w = topLevel(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(onScreen(w)) << describe(w).toStdString();
        program().form(name).hide();
      }
    }
    EXPECT_TRUE(onScreen(window.get())) << describe(window.get()).toStdString();
  }
}

TEST_F(ScreenFit, MainWindowOpensInsideTheScreenAndItsCompanionsClearOfIt) {
  QApplication::processEvents();
  EXPECT_TRUE(onScreen(window.get())) << describe(window.get()).toStdString();
  const QRect main = window->frameGeometry();
  const QRect area = window->screen()->availableGeometry();
  // Centred top to bottom where there is room.
  if (main.height() < area.height()) {
    EXPECT_LE(std::abs((main.top() - area.top()) - (area.bottom() - main.bottom())), 1);
  }
  for (const char* name : {"Form4", "Form5", "Form6", "Form7", "Form8"}) {
    program().form(name).show();
    QApplication::processEvents();
    QWidget* w = topLevel(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_TRUE(onScreen(w)) << describe(w).toStdString();
    if (main.width() + 10 + w->frameGeometry().width() <= area.width()) {
      EXPECT_FALSE(w->frameGeometry().intersects(main)) << describe(w).toStdString();
    }
    program().form(name).hide();
  }
}

// The place the settings file holds, when it lies on the screen.
class StoredPlace : public ScreenFit {
 protected:
  void SetUp() override {
    QFile file(settingsFolder() + "/KorvanV361.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Hauptfenster]\r\nLinks=23\r\nOben=17\r\n");
    file.close();
    ScreenFit::SetUp();
  }
};

TEST_F(StoredPlace, MainWindowOpensWhereItWas) {
  QApplication::processEvents();
  EXPECT_EQ(window->pos(), QPoint(23, 17));
  EXPECT_TRUE(onScreen(window.get())) << describe(window.get()).toStdString();
}

TEST_F(ScreenFit, HelpWindowFitsBesideTheMainWindow) {
  GuiUi ui;
  ui.openHelp(80);
  QApplication::processEvents();
  HelpWindow* help = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* candidate = dynamic_cast<HelpWindow*>(w); candidate && candidate->isVisible()) help = candidate;
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(onScreen(help)) << describe(help).toStdString();
  // Beside it where there is room, never over most of it.
  const QRect main = window->frameGeometry();
  const QRect area = window->screen()->availableGeometry();
  const bool room = area.right() - main.right() >= help->frameGeometry().width() ||
                    main.left() - area.left() >= help->frameGeometry().width();
  if (room) {
    EXPECT_FALSE(help->frameGeometry().intersects(main));
  }
}

// The placing itself, on made-up screens.
TEST(ScreenPlacing, FitsAndPlacesBeside) {
  const QRect screen(0, 0, 1366, 768);
  EXPECT_EQ(fittedInto(QRect(100, 80, 940, 660), screen), QRect(100, 80, 940, 660));
  EXPECT_EQ(fittedInto(QRect(1000, 500, 940, 660), screen), QRect(426, 108, 940, 660));
  EXPECT_EQ(fittedInto(QRect(-50, -20, 2000, 1000), screen), screen);
  EXPECT_EQ(fittedInto(QRect(2000, 0, 100, 100), QRect(1920, 0, 1920, 1080)), QRect(2000, 0, 100, 100));
  // Right of the anchor, else left, else as far right as it goes.
  EXPECT_EQ(besideRect(QRect(100, 80, 600, 400), QSize(300, 300), screen), QPoint(710, 80));
  EXPECT_EQ(besideRect(QRect(700, 80, 600, 400), QSize(300, 300), screen), QPoint(390, 80));
  EXPECT_EQ(besideRect(QRect(100, 80, 940, 660), QSize(400, 700), screen), QPoint(966, 68));
}

TEST(ScreenPlacing, BesideTheAnchorClearOfItWhereThereIsRoomElseOverlappingLeast) {
  const QRect screen(0, 0, 1366, 768);
  const struct {
    QRect anchor;
    QSize size;
    bool preferLeft;
    QPoint expected;
  } cases[] = {
      {{700, 80, 600, 400}, {300, 300}, true, {390, 80}},
      {{100, 80, 600, 400}, {300, 300}, true, {710, 80}},
      // Neither side has room: below it.
      {{300, 50, 800, 300}, {600, 300}, false, {300, 360}},
      // No room anywhere: the least overlap, the preferred side on a tie.
      {{195, 41, 976, 685}, {752, 618}, false, {614, 150}},
      {{100, 80, 940, 660}, {400, 700}, false, {966, 68}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(besideRect(c.anchor, c.size, screen, c.preferLeft), c.expected) << c.anchor.x() << "," << c.anchor.y();
}

TEST(ScreenPlacing, CompanionWindowsKeepTheirPlaceOnlyClearOfTheMainWindowOrOverItOnPurpose) {
  const QRect fullHd(0, 0, 1920, 1080);
  const struct {
    QRect wish;
    QRect main;
    QPoint expected;
  } cases[] = {
      // Clear of it: where the program wants it.
      {{1062, 199, 752, 618}, {76, 199, 976, 685}, {1062, 199}},
      // Beside the main window's model size, into its real frame: moved clear.
      {{1052, 66, 664, 594}, {102, 66, 972, 700}, {1084, 66}},
      // "über dem Hauptfenster": over it on purpose.
      {{222, 63, 664, 594}, {102, 66, 972, 700}, {222, 63}},
      // Wanted left without room there: right of it.
      {{-634, 97, 664, 594}, {50, 100, 972, 700}, {1032, 100}},
      // Wanted right past the screen's edge: left of it.
      {{1910, 100, 664, 594}, {1000, 100, 900, 700}, {326, 100}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(companionRect(c.wish, c.main, fullHd), c.expected) << c.wish.x() << "," << c.wish.y();
}

TEST(ScreenPlacing, MainWindowWhereItWasWhenThatIsOnAScreenElseCentred) {
  const ScreenArea fullHd{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}};
  const ScreenArea wxgaWithPanel{{0, 0, 1366, 768}, {0, 0, 1366, 740}};
  const ScreenArea second{{1920, 0, 1280, 1024}, {1920, 0, 1280, 984}};
  const QSize size(976, 685);
  const int room = 790;
  const struct {
    std::optional<QPoint> stored;
    QList<ScreenArea> screens;
    ScreenArea primary;
    QPoint expected;
  } cases[] = {
      // Centred with room for a companion window right of it, else alone.
      {{}, {fullHd}, fullHd, {77, 197}},
      {{}, {wxgaWithPanel}, wxgaWithPanel, {195, 27}},
      {QPoint(300, 100), {fullHd}, fullHd, {300, 100}},
      {QPoint(1500, 800), {fullHd}, fullHd, {944, 395}},
      {QPoint(100, 80), {wxgaWithPanel}, wxgaWithPanel, {100, 55}},
      {QPoint(2000, 50), {fullHd, second}, fullHd, {2000, 50}},
      {QPoint(3000, 900), {fullHd, second}, fullHd, {2224, 299}},
      // A screen that is no longer there.
      {QPoint(2500, 100), {fullHd}, fullHd, {77, 197}},
      {QPoint(-1200, 100), {fullHd}, fullHd, {77, 197}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(mainWindowRect(c.stored, size, c.screens, c.primary, room), c.expected)
        << (c.stored ? c.stored->x() : -1) << "," << (c.stored ? c.stored->y() : -1);
  EXPECT_EQ(mainWindowRect({}, QSize(1400, 800), {wxgaWithPanel}, wxgaWithPanel, room), QPoint(0, 0));
}

// At scale 1.5 a window's place and size are rounded to device pixels one by
// one: inside the whole-pixel area it still ends on the screen.
TEST(ScreenPlacing, FractionalScaleKeepsTheLastDevicePixelInside) {
  const QRect logical(0, 0, 1280, 720);
  EXPECT_EQ(wholePixelArea(logical, 1.0), logical);
  EXPECT_EQ(wholePixelArea(logical, 2.0), logical);
  const QRect area = wholePixelArea(logical, 1.5);
  const QRect placed = fittedInto(QRect(100, 80, 972, 681), area);
  EXPECT_LE(qRound(placed.top() * 1.5) + qRound(placed.height() * 1.5), 1080);
  EXPECT_LE(qRound(placed.left() * 1.5) + qRound(placed.width() * 1.5), 1920);
}

}  // namespace

namespace {

// Every page in a light and a dark palette, saved where KORVAN_SCREENSHOTS
// says; on any screen every page stays inside it.
TEST_F(ScreenFit, EveryPageInLightAndDarkStaysOnScreen) {
  const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  for (const bool dark : {false, true}) {
    std::unique_ptr<DarkPalette> theme = dark ? std::make_unique<DarkPalette>() : nullptr;
    for (int i = 0; i < tabs.pages().size(); ++i) {
      tabs.select(i);
      QApplication::processEvents();
      EXPECT_TRUE(onScreen(window.get())) << i;
      screenshot(window.get(),
                 QStringLiteral("page%1_%2_x%3").arg(i, 2, 10, QLatin1Char('0')).arg(dark ? "dark" : "light", scale));
    }
    program().form("Form6").show();
    program().form("Form3").show();
    QApplication::processEvents();
    for (const char* name : {"Form3", "Form6"}) {
      QWidget* w = topLevel(name);
      ASSERT_NE(w, nullptr);
      screenshot(w, QStringLiteral("%1_%2_x%3").arg(name, dark ? "dark" : "light", scale));
    }
    program().form("Form6").hide();
    program().form("Form3").hide();
  }
}

}  // namespace
