// The labels of every drawing, on every page and in every voltage-and-current
// window, are drawn at least as large as the text around them; only indices
// (a subscript after its letter) are smaller.

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QXmlStreamReader>

#include "desktop_support.h"
#include "gui_fixture.h"
#include "palette_art.h"
#include "picture_widget.h"
#include "vi_windows.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

struct ArtText {
  QPointF at;
  double size;
};

// The font sizes of a drawing's labels, in its own units, without indices:
// a text lower and smaller than the one just before it, right after it.
QList<double> labelSizes(const QString& artwork) {
  QFile file(QStringLiteral(":/pictures/%1.svg").arg(artwork));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader reader(&file);
  QList<double> sizes;
  std::optional<ArtText> previous;
  while (reader.readNextStartElement() || !reader.atEnd()) {
    if (!reader.isStartElement() || reader.name() != QLatin1String("text")) continue;
    const auto attributes = reader.attributes();
    const ArtText text{{attributes.value("x").toDouble(), attributes.value("y").toDouble()},
                       attributes.value("font-size").toDouble()};
    const bool index = previous && text.size < previous->size && text.at.y() > previous->at.y() &&
                       text.at.x() > previous->at.x() && text.at.x() < previous->at.x() + 3 * previous->size;
    if (!reader.readElementText().trimmed().isEmpty() && !index) sizes << text.size;
    previous = text;
  }
  return sizes;
}

class DrawingLabels : public GuiFixture {
 protected:
  // The smallest label of each shown drawing under `root` is drawn at least
  // as large as `root`'s text.
  static int expectLegible(QWidget* root) {
    const int textPixels = QFontInfo(root->font()).pixelSize();
    int drawings = 0;
    for (PictureWidget* picture : widgetsOf<PictureWidget>(root)) {
      if (!picture->isVisibleTo(root)) continue;
      const QList<double> sizes = labelSizes(picture->artwork());
      if (sizes.isEmpty()) continue;
      ++drawings;
      const QSizeF made = artworkSize(picture->artwork());
      const double scale = std::min(picture->width() / made.width(), picture->height() / made.height());
      EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()) * scale, textPixels - 0.01)
          << picture->objectName().toStdString() << " drawn at " << picture->width() << "x" << picture->height();
    }
    return drawings;
  }
};

TEST_F(DrawingLabels, AreAsLargeAsTheTextAroundThem) {
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  int drawings = 0;
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    QApplication::processEvents();
    drawings += expectLegible(window->pageContainer(i));
  }
  EXPECT_GE(drawings, 15);
  for (const ViWindowKind& kind : kViWindows) {
    program().form(kind.form).show();
    QApplication::processEvents();
    EXPECT_GE(expectLegible(topLevel(kind.form)), 1) << kind.form.toStdString();
    program().form(kind.form).hide();
  }
}

}  // namespace
