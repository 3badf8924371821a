#pragma once

// The German texts of the analysis window: its items, its messages and the
// readouts written from the computed sweep.

#include <QString>
#include <QStringList>
#include <optional>

#include "engtext.h"
#include "network_chart.h"
#include "network_designs.h"
#include "network_tolerance.h"
#include "standard_values.h"

namespace korvan::analysis {

QStringList quantityItems();
// "L - Anpassnetzwerk"
QString pageCaption(network::MatchingPage page);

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

// The element list, tab-separated: a head line, then each part with its
// ideal value and, with a series, its standard value and deviation (or
// "beibehalten" where it keeps its ideal value).
QString elementList(const network::Design& ideal, const network::SnappedDesign* snapped, const QString& seriesName,
                    const Display& display);
// The snapped network at f0 and the frequency of its best match.
QString snappedText(const QString& seriesName, double f0, const std::optional<network::SweepPoint>& atF0,
                    const std::optional<network::SweepPoint>& best, const Display& display);
// The worst SWR and TL at f0 over the tolerance corners.
QString toleranceText(double percent, const network::ToleranceAnalysis& tolerance, const Display& display);

}  // namespace korvan::analysis
