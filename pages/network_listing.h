#pragma once

// The voltage-and-current listings of the network pages: lines of text
// with tab characters, laid out by the window's tab stops. Each network
// form gets a header line, a rule line, one row per element (label,
// voltage, current, loss) and, for the matching networks, the power
// delivered to the load.

#include <QString>

#include "engtext.h"

namespace korvan::network {

// The loss column of an element the listing counts as lossless.
inline const QString kNoLoss = QStringLiteral("   -----");

// lead + "\tSpannung U\tStrom I\tVerlustleistung"; the lead holds the
// form's name after its blanks (" Hochpass", "   Tiefpass", " Pi-Form").
QString headerLine(const QString& lead);
// indent blanks, then length macrons.
QString ruleLine(int indent, int length);
// label + "\t" + voltage + "\t" + current + "\t" + loss.
QString elementRow(const QString& label, const QString& voltage, const QString& current, const QString& loss);
// "  verfügbare Leistung an Z2: " + power.
QString availablePowerLine(const QString& power);

// How a cell writes its unit: the display convention, in the prefix view
// with a blank before it, or right after the number in every view.
enum class UnitSpacing { Display, BlankInPrefixView, Attached };
QString cellText(double value, const QString& unit, const Display& display, UnitSpacing spacing = UnitSpacing::Display);

}  // namespace korvan::network
