#include "listing_edit.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextOption>
#include <algorithm>

namespace korvan::gui {

namespace {

// Room between the widest cell of a column and the next column.
constexpr int kGapInSpaces = 2;

// The decimal separator the listing's numbers are written with.
QChar decimalSeparator(const QString& text) {
  static const QRegularExpression number(QStringLiteral("\\d([.,])\\d"));
  const QRegularExpressionMatch match = number.match(text);
  return match.hasMatch() ? match.captured(1).at(0) : QLatin1Char(',');
}

struct Column {
  qreal beforeDelimiter = 0;  // up to and with the separator
  qreal afterDelimiter = 0;   // the rest; all of a cell without a number
};

}  // namespace

ListingEdit::ListingEdit() {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ListingEdit::setListing(const QString& text, qreal tabDistance) {
  tabDistance_ = tabDistance;
  if (toPlainText() != text) setPlainText(text);
  placeColumns();
}

void ListingEdit::placeColumns() {
  const QString text = toPlainText();
  const QChar separator = decimalSeparator(text);
  const QFontMetricsF metrics(font());
  qreal firstCells = 0;
  std::vector<Column> columns;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    const QStringList cells = line.split(QLatin1Char('\t'));
    // A line of one cell (a rule, a note) stands across the columns.
    if (cells.size() < 2) continue;
    firstCells = std::max(firstCells, metrics.horizontalAdvance(cells.first()));
    if (columns.size() < size_t(cells.size() - 1)) columns.resize(cells.size() - 1);
    for (qsizetype c = 1; c < cells.size(); ++c) {
      const QString& cell = cells[c];
      const qsizetype at = cell.indexOf(separator);
      Column& column = columns[c - 1];
      if (at < 0) {
        column.afterDelimiter = std::max(column.afterDelimiter, metrics.horizontalAdvance(cell));
        continue;
      }
      column.beforeDelimiter = std::max(column.beforeDelimiter, metrics.horizontalAdvance(cell.left(at + 1)));
      column.afterDelimiter = std::max(column.afterDelimiter, metrics.horizontalAdvance(cell.mid(at + 1)));
    }
  }
  // A delimiter tab puts the end of the separator at the stop; a cell
  // without one (a heading, "-----") starts at the stop.
  const qreal gap = kGapInSpaces * metrics.horizontalAdvance(QLatin1Char(' '));
  QList<QTextOption::Tab> tabs;
  qreal end = firstCells;
  for (const Column& column : columns) {
    const qreal stop = end + gap + column.beforeDelimiter;
    tabs.append(QTextOption::Tab(stop, QTextOption::DelimiterTab, separator));
    end = stop + column.afterDelimiter;
  }
  QTextOption option = document()->defaultTextOption();
  const qreal distance = tabDistance_ > 0 ? tabDistance_ : option.tabStopDistance();
  if (option.tabs() == tabs && option.tabStopDistance() == distance) return;
  option.setTabs(tabs);
  option.setTabStopDistance(distance);
  document()->setDefaultTextOption(option);
}

void ListingEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) placeColumns();
}

void ListingEdit::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(viewport());
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  focus.rect = viewport()->rect().adjusted(1, 1, -1, -1);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

// The text edit repaints only its cursor on a change of focus.
void ListingEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void ListingEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  viewport()->update();
}

}  // namespace korvan::gui
