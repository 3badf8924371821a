/*
 * Measures whether drawings, fields and the help link stay readable when the palette changes,
 * mostly by turning them into images and comparing ink with background. One test renders each
 * artwork off screen under three palettes; another shows the pages and Form6 first, switches to
 * dark and grabs the live widgets. Both rest on contrastRatio, which the last test pins to known
 * values.
 */
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include "desktop_support.h"
#include "field_edit.h"
#include "gui_fixture.h"
#include "palette_art.h"
#include "picture_widget.h"
#include "vi_windows.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

// The least contrast accepted, on a scale from 1 for equal colours to 21 for black on white. Grey
// 0x76 on white, at about 4.54, just passes.
constexpr double kReadable = 4.5;

// Turns a path such as ":/pictures/name.svg" into "name": the part after the last slash, less the
// four characters of the suffix. Subdirectories are not searched.
QStringList allArtworks() {
  QStringList names;
  QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.svg")});
  while (it.hasNext()) names << it.next().section('/', -1).chopped(4);
  names.sort();
  return names;
}

QImage rendered(const QString& artwork, const QPalette& palette) {
  auto renderer = paletteArtRenderer(artwork, palette);
  QImage image(renderer->defaultSize() * 2, QImage::Format_RGB32);
  // A new QImage holds undefined pixels and this format has no transparency, so the background
  // must be filled in before the drawing goes on top.
  image.fill(palette.color(QPalette::Window));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer->render(&painter);
  return image;
}

class PaletteFollowing : public GuiFixture {};

// Every drawing reads on the palette's background, light or dark, and has
// no card of its own behind it. Pure white ink (qt6ct's "darker" scheme) is
// the colour the drawings' component bodies are made in.
TEST_F(PaletteFollowing, EveryDrawingReadsInLightAndDark) {
  const QStringList artworks = allArtworks();
  // Without this floor, an empty resource directory would let the loops below pass with nothing
  // checked.
  ASSERT_GT(artworks.size(), 70);
  QPalette whiteInk = QApplication::palette();
  whiteInk.setColor(QPalette::WindowText, Qt::white);
  whiteInk.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
  for (const int scheme : {0, 1, 2}) {
    // The theme must exist before the application palette is read on the next line, and it ends
    // with this turn of the loop.
    std::unique_ptr<DarkPalette> theme = scheme == 1 ? std::make_unique<DarkPalette>() : nullptr;
    const QPalette palette = scheme == 2 ? whiteInk : QApplication::palette();
    for (const QString& artwork : artworks) {
      const Inks inks = inksOf(rendered(artwork, palette));
      // A drawing with a card of its own would show the card's colour here instead of the
      // window's.
      EXPECT_EQ(inks.background, palette.color(QPalette::Window)) << artwork.toStdString() << " scheme " << scheme;
      EXPECT_GE(contrastRatio(inks.ink, inks.background), kReadable) << artwork.toStdString() << " scheme " << scheme;
    }
  }
}

// Shown on a page and in a window, drawings follow a palette changed while
// they are shown; so do the help link and the result fields.
TEST_F(PaletteFollowing, ShownControlsFollowAChangeToDark) {
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  // Each page is shown once under the old palette, so that the dark one reaches finished widgets.
  // Pages first built in the dark would pass without following any change.
  for (int i = 0; i < tabs.pages().size(); ++i) tabs.select(i);
  program().form("Form6").show();
  DarkPalette dark;
  // Lets the widgets handle the palette change before their colours are read.
  QApplication::processEvents();
  const QColor background = QApplication::palette().color(QPalette::Window);
  int drawings = 0;
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    QApplication::processEvents();
    for (PictureWidget* picture : widgetsOf<PictureWidget>(window->pageContainer(i))) {
      if (!picture->isVisible()) continue;
      ++drawings;
      const Inks inks = inksOf(picture->grab().toImage());
      EXPECT_EQ(inks.background, background) << picture->objectName().toStdString();
      EXPECT_GE(contrastRatio(inks.ink, inks.background), kReadable) << picture->objectName().toStdString();
    }
    for (FieldEdit* field : widgetsOf<FieldEdit>(window->pageContainer(i))) {
      const QPalette shown = field->palette();
      // Taken from the palette and not from pixels, so a field without text can be checked too.
      EXPECT_GE(contrastRatio(shown.color(QPalette::Text), shown.color(QPalette::Base)), kReadable)
          << field->objectName().toStdString();
      // Results one way on every page: on the window's background.
      if (field->isReadOnly())
        EXPECT_EQ(shown.color(QPalette::Base), background) << field->objectName().toStdString();
      else
        EXPECT_NE(shown.color(QPalette::Base), background) << field->objectName().toStdString();
    }
  }
  // Hidden pictures are skipped above, so this count proves that enough were really measured.
  EXPECT_GT(drawings, 15);

  QWidget* uiWindow = topLevel("Form6");
  ASSERT_NE(uiWindow, nullptr);
  for (PictureWidget* picture : widgetsOf<PictureWidget>(uiWindow)) {
    if (!picture->isVisible()) continue;
    const Inks inks = inksOf(picture->grab().toImage());
    EXPECT_GE(contrastRatio(inks.ink, inks.background), kReadable) << picture->objectName().toStdString();
  }
  const QString helpLabel = program().viWindow("Form6").kind().helpLabel;
  auto* link = uiWindow->findChild<QLabel*>(helpLabel);
  ASSERT_NE(link, nullptr);
  const Inks linkInks = inksOf(link->grab().toImage());
  // The ink comes from the link's own pixels, but it is held against the application's window
  // colour.
  EXPECT_GE(contrastRatio(linkInks.ink, background), kReadable);
  screenshot(window.get(), "dark_main");
  screenshot(uiWindow, "dark_window");
}

TEST(ContrastRatio, MatchesKnownValues) {
  // White has luminance 1 and black 0, so the ratio is (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-6);
  EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-6);
  EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

}  // namespace
