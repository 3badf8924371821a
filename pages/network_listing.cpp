/*
 * Builds the rows of the voltage and current listings as tab-separated text. loadRow scales one
 * element's load and formats each figure with cellText, and elementRow joins the cells in the
 * column order that headerLine announces. threeElementBlock puts a whole block together from head,
 * rows and footer. Because the columns are held together by tabs alone, headerLine and elementRow
 * must change together.
 */
#include "network_listing.h"

namespace korvan::network {

namespace {
const QChar kMacron(0x00AF);
}

QString headerLine(const QString& lead) { return lead + "\tSpannung U\tStrom I\tVerlustleistung"; }

QString ruleLine(int indent, int length) { return QString(indent, QLatin1Char(' ')) + QString(length, kMacron); }

QStringList blockHead(const QString& lead, int ruleIndent, int ruleLength) {
  return {headerLine(lead), ruleLine(ruleIndent, ruleLength)};
}

QString elementRow(const QString& label, const QString& voltage, const QString& current, const QString& loss) {
  return label + "\t" + voltage + "\t" + current + "\t" + loss;
}

QString availablePowerLine(const QString& power) { return "  verfügbare Leistung an Z2: " + power; }

// The high-pass block ends with an extra empty line, which parts it from whatever is appended
// next.
QStringList powerFooter(const QString& power, bool highPass) {
  QStringList lines{QString(), availablePowerLine(power)};
  if (highPass) lines << QString();
  return lines;
}

// Attached is settled first and puts the unit directly after the number in either view.
// BlankInPrefixView matters in the prefix view only; otherwise displayText decides the spacing.
QString cellText(double value, const QString& unit, const Display& display, UnitSpacing spacing) {
  if (spacing == UnitSpacing::Attached)
    return (display.view == View::Prefix ? Zahlenausgabe(value, display) : technischeNotation(value, display)) + unit;
  if (display.view == View::Prefix && spacing == UnitSpacing::BlankInPrefixView)
    return Zahlenausgabe(value, display) + " " + unit;
  return displayText(value, unit, display);
}

QString loadRow(const QString& label, const ElementLoad& load, double Us, double share, bool lossy,
                const Display& display, UnitSpacing spacing) {
  return loadRow(label, load, Us, share, lossy, display, spacing, spacing);
}

// Us scales voltage and current but not the loss, while share scales voltage and loss but not the
// current, which is the same in each part of a divided series element. With U = 10, I = 0.1, P =
// 1, Us = 2 and share = 0.5 the row shows 10 V, 0.2 A and 0.5 W.
QString loadRow(const QString& label, const ElementLoad& load, double Us, double share, bool lossy,
                const Display& display, UnitSpacing spacing, UnitSpacing voltageSpacing) {
  return elementRow(label, cellText(load.U * Us * share, "V", display, voltageSpacing),
                    cellText(load.I * Us, "A", display, spacing),
                    lossy ? cellText(load.P * share, "W", display, spacing) : kNoLoss);
}

QStringList threeElementBlock(bool highPass, const std::array<BlockRow, 3>& rows, const LadderAnalysis& analysis,
                              double Us, const Display& display) {
  QStringList lines = blockHead(highPass ? "   Hochpass" : "   Tiefpass", 3, 51);
  // Rows and analysis elements are paired by index without a check, so the analysis must hold at
  // least three elements in the order of the rows.
  for (std::size_t i = 0; i < rows.size(); ++i)
    lines << loadRow(rows[i].label, analysis.elements[i], Us, rows[i].share, rows[i].lossy, display,
                     UnitSpacing::Attached);
  lines << powerFooter(displayText(analysis.loadPower, "W", display), highPass);
  return lines;
}

}  // namespace korvan::network
