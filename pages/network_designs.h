#pragma once

// The network a matching-network page shows, read back from its fields as
// the user sees them: element values as shown (with their display
// rounding), the source and load impedances as entered, and the losses the
// page gives its parts at the design frequency. The analysis window follows
// the page through this and nothing else of the page.

#include <QString>
#include <QStringList>
#include <optional>

#include "context.h"
#include "model.h"
#include "network_sweep.h"

namespace korvan::network {

enum class MatchingPage : int { L, Pi, T };
enum class Circuit { HighPass, LowPass };

// The tooltip of the pages' "Analyse" buttons.
inline const QString kAnalyseHint = QStringLiteral("Frequenzgang und Smith-Diagramm des berechneten Netzwerks");

// "L", "Pi" or "T": the start of the page's control names and of an
// export's file name.
QString pagePrefix(MatchingPage page);
// "Hochpass" or "Tiefpass".
QString circuitName(Circuit circuit);

// The page's fields the design is read from: a change of any of them is a
// new design (or a calculation that ended half way).
QStringList designFields(MatchingPage page);

// What the page shows: a design, or the German reason why the shown texts
// make none (a field without a number, an element of no value).
struct ShownDesign {
  std::optional<Design> design;
  QString problem;
};
ShownDesign shownDesign(const Context& context, const Form& mainWindow, MatchingPage page, Circuit circuit);

}  // namespace korvan::network
