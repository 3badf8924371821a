#pragma once

// The German texts of the analysis window: its items, its messages and the
// readouts written from the computed sweep.

#include <QString>
#include <QStringList>
#include <optional>

#include "engtext.h"
#include "network_chart.h"
#include "network_designs.h"

namespace korvan::analysis {

QStringList quantityItems();

QString notWholeNumberMessage();
QString crossedRangeMessage(const QString& startText, const QString& stopText);
QString noPointsMessage();

// "L - Anpassnetzwerk, Hochpass: C1 = 109,830 pF, L1 = 2,581 µH"
QString networkText(network::MatchingPage page, network::Circuit circuit, const network::Design& design,
                    const Display& display);
// f, Zin, |Γ| and its angle, SWR, RL, TL of one point, a line each.
QString readoutText(const network::SweepPoint& point, const Display& display);
// SWR, RL and TL at the design frequency (or why there are none).
QString designFrequencyText(double f0, const std::optional<network::SweepPoint>& point, const Display& display);
// "SWR ≤ 2: 8,123 MHz … 12,456 MHz", "—" for an edge the sweep does not reach.
QString bandText(double limit, const network::Band& band, const Display& display);

}  // namespace korvan::analysis
