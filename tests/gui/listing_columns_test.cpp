// The voltage-and-current listings keep their columns in any font: cells
// never run into the next column, and the numbers of a column line up on
// their decimal separator.

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "gui_fixture.h"
#include "vi_windows.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

class ListingColumns : public GuiFixture {};

// Where each cell of a listing line starts and ends, and where its decimal
// separator stands (-1 without one), in pixels.
struct CellPlace {
  qreal start;
  qreal end;
  qreal separator;
};

QList<CellPlace> cellPlaces(const QTextBlock& block, QChar separator) {
  QList<CellPlace> places;
  const QTextLine line = block.layout()->lineAt(0);
  const QString text = block.text();
  qsizetype start = 0;
  while (start <= text.size()) {
    qsizetype end = text.indexOf(QLatin1Char('\t'), start);
    if (end < 0) end = text.size();
    const qsizetype at = text.indexOf(separator, start);
    places.append(
        {line.cursorToX(int(start)), line.cursorToX(int(end)), at >= 0 && at < end ? line.cursorToX(int(at)) : -1.0});
    start = end + 1;
  }
  return places;
}

TEST_F(ListingColumns, HoldInAProportionalFont) {
  const QFont proportional(QStringLiteral("DejaVu Sans"), 10);
  ASSERT_FALSE(QFontInfo(proportional).fixedPitch());
  for (const ViWindowKind& kind : kViWindows) {
    program().form(kind.form).show();
    QApplication::processEvents();
    auto* listing = topLevel(kind.form)->findChild<QPlainTextEdit*>(kind.memo);
    ASSERT_NE(listing, nullptr) << kind.form.toStdString();
    listing->setFont(proportional);
    // Some numbers that differ in width, so that the columns must be placed.
    program().form(kind.form).edit(kind.powerField).setUserText(QStringLiteral("1234"));
    program().form(kind.form).edit(kind.powerField).pressEnter();
    QApplication::processEvents();
    ASSERT_TRUE(listing->toPlainText().contains(QLatin1Char(','))) << kind.form.toStdString();

    std::map<int, qreal> separatorAt;  // by column
    int numbers = 0;
    for (QTextBlock block = listing->document()->begin(); block.isValid(); block = block.next()) {
      // The columns take no more room than they need: the listing fits its box.
      EXPECT_LE(block.layout()->lineAt(0).naturalTextWidth(), listing->viewport()->width())
          << kind.form.toStdString() << ": " << block.text().toStdString();
      if (!block.text().contains(QLatin1Char('\t'))) continue;
      const QList<CellPlace> places = cellPlaces(block, QLatin1Char(','));
      for (int c = 0; c + 1 < places.size(); ++c)
        EXPECT_LT(places[c].end, places[c + 1].start) << kind.form.toStdString() << ": " << block.text().toStdString();
      for (int c = 1; c < places.size(); ++c) {
        if (places[c].separator < 0) continue;
        ++numbers;
        const auto [it, first] = separatorAt.emplace(c, places[c].separator);
        if (!first) {
          EXPECT_NEAR(places[c].separator, it->second, 0.5)
              << kind.form.toStdString() << " column " << c << ": " << block.text().toStdString();
        }
      }
    }
    EXPECT_GE(numbers, 6) << kind.form.toStdString();
    program().form(kind.form).hide();
  }
}

}  // namespace
