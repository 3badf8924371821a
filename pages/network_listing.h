#pragma once

// The voltage-and-current listings of the network pages: lines of text
// with tab characters, laid out by the window's tab stops. Each network
// form gets a header line, a rule line, one row per element (label,
// voltage, current, loss) and, for the matching networks, the power
// delivered to the load.

#include <QString>
#include <QStringList>
#include <array>

#include "engtext.h"
#include "network.h"

namespace korvan::network {

// The loss column of an element the listing counts as lossless.
inline const QString kNoLoss = QStringLiteral("   -----");

// lead + "\tSpannung U\tStrom I\tVerlustleistung"; the lead holds the
// form's name after its blanks (" Hochpass", "   Tiefpass", " Pi-Form").
QString headerLine(const QString& lead);
// indent blanks, then length macrons.
QString ruleLine(int indent, int length);
// The header line over its rule line.
QStringList blockHead(const QString& lead, int ruleIndent, int ruleLength);
// label + "\t" + voltage + "\t" + current + "\t" + loss.
QString elementRow(const QString& label, const QString& voltage, const QString& current, const QString& loss);
// "  verfügbare Leistung an Z2: " + power.
QString availablePowerLine(const QString& power);
// The end of a matching network's block: a blank line, the power line, and
// one more blank line where the high-pass block is followed by the low-pass.
QStringList powerFooter(const QString& power, bool highPass);

// How a cell writes its unit: the display convention, in the prefix view
// with a blank before it, or right after the number in every view.
enum class UnitSpacing { Display, BlankInPrefixView, Attached };
QString cellText(double value, const QString& unit, const Display& display, UnitSpacing spacing = UnitSpacing::Display);

// The row of a driven element: voltage and current at the peak factor Us,
// the loss only for a lossy element. One half of a balanced element carries
// the whole current but only a share (0.5) of the voltage and the loss;
// share is 1 for an element that is not halved.
QString loadRow(const QString& label, const ElementLoad& load, double Us, double share, bool lossy,
                const Display& display, UnitSpacing spacing);
// The same with the voltage cell in a spacing of its own.
QString loadRow(const QString& label, const ElementLoad& load, double Us, double share, bool lossy,
                const Display& display, UnitSpacing spacing, UnitSpacing voltageSpacing);

// One element row of a Pi or T matching network's block: its label, its
// share of voltage and loss (see loadRow), and whether it is lossy.
struct BlockRow {
  QString label;
  double share;
  bool lossy;
};
// The block of one solution of the Pi and T matching networks: header and
// rule, the three element rows from Z1 to Z2 with the units right after the
// numbers, then the power footer.
QStringList threeElementBlock(bool highPass, const std::array<BlockRow, 3>& rows, const LadderAnalysis& analysis,
                              double Us, const Display& display);

}  // namespace korvan::network
