#include "network_listing.h"

namespace korvan::network {

namespace {
const QChar kMacron(0x00AF);
}

QString headerLine(const QString& lead) { return lead + "\tSpannung U\tStrom I\tVerlustleistung"; }

QString ruleLine(int indent, int length) { return QString(indent, QLatin1Char(' ')) + QString(length, kMacron); }

QString elementRow(const QString& label, const QString& voltage, const QString& current, const QString& loss) {
  return label + "\t" + voltage + "\t" + current + "\t" + loss;
}

QString availablePowerLine(const QString& power) { return "  verfügbare Leistung an Z2: " + power; }

QString cellText(double value, const QString& unit, const Display& display, UnitSpacing spacing) {
  if (spacing == UnitSpacing::Attached)
    return (display.view == View::Prefix ? Zahlenausgabe(value, display) : technischeNotation(value, display)) + unit;
  if (display.view == View::Prefix && spacing == UnitSpacing::BlankInPrefixView)
    return Zahlenausgabe(value, display) + " " + unit;
  return displayText(value, unit, display);
}

}  // namespace korvan::network
