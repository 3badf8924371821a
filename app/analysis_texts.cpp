/*
 * Turns computed sweep values into the strings that the analysis window puts into its labels, its
 * element list and its error boxes. The functions keep no state: the number of decimals and the
 * decimal separator arrive with each call in a Display. Results that do not exist are part of the
 * input, as empty optionals or non-finite numbers, and come out as a dash or a short German
 * phrase. The larger readouts are built from the smaller ones, so a change to the f0 text also
 * shows in the text of the snapped network.
 */
#include "analysis_texts.h"

#include <cmath>
#include <numbers>

namespace korvan::analysis {

namespace {

// Stands for a value that does not exist, both for a level that is not finite and for a band edge
// outside the sweep.
const QString kDash = QStringLiteral("\u2014");

// Used for return loss and transducer loss alike. The test also catches NaN, which would otherwise
// reach the label as a number.
QString decibels(double dB, const Display& display) {
  // A perfect match has no finite return loss.
  if (!std::isfinite(dB)) return kDash;
  return levelText(dB, " dB", display);
}

QString frequency(double f, const Display& display) { return displayText(f, "Hz", display); }

}  // namespace

QString pageCaption(network::MatchingPage page) {
  return network::pagePrefix(page) + QStringLiteral(" - Anpassnetzwerk");
}

// AnalysisWindow::quantity() casts the selected index to network::PlotQuantity, so the order must
// match that enumeration. A fifth entry would also need the index limit there raised.
QStringList quantityItems() {
  return {QStringLiteral("Rückflussdämpfung RL"), QStringLiteral("SWR"), QStringLiteral("Übertragungsverlust TL"),
          QStringLiteral("Eingangsimpedanz |Zin|")};
}

QString notWholeNumberMessage() { return QStringLiteral("Die Anzahl der Punkte muss eine ganze Zahl sein."); }

// Takes the field texts, not numbers, so the message quotes the range just as the user sees it in
// the fields.
QString crossedRangeMessage(const QString& startText, const QString& stopText) {
  return "Die Startfrequenz " + startText.trimmed() + " muss kleiner sein als die Stoppfrequenz " + stopText.trimmed() +
         ".";
}

QString noPointsMessage() {
  return QStringLiteral("Im gewählten Bereich hat das Netzwerk bei keiner Frequenz ein endliches Ergebnis.");
}

QString networkText(network::MatchingPage page, network::Circuit circuit, const network::Design& design,
                    const Display& display) {
  QStringList parts;
  // Whatever is not an inductor is written in farads; a further kind of part would need its own
  // unit here and in elementList().
  for (const network::Part& part : design.parts)
    parts << part.name + " = " + displayText(part.value, part.kind == network::PartKind::Inductor ? "H" : "F", display);
  QString text = pageCaption(page) + ", " + network::circuitName(circuit);
  if (design.balanced) text += " (sym.)";
  return text + ": " + parts.join(", ");
}

QString readoutText(const network::SweepPoint& point, const Display& display) {
  const double X = point.zin.imag();
  const double magnitude = std::abs(point.gamma);
  // A zero reflection has no direction, so the angle is set to 0. Calling arg() on it could give
  // 180° when the real part is a negative zero. Otherwise the range is -180° to 180°; Γ = -0.5
  // reads 0.5 at 180°.
  const double degrees = magnitude > 0.0 ? std::arg(point.gamma) * 180.0 / std::numbers::pi : 0.0;
  QStringList lines;
  lines << "f = " + frequency(point.f, display);
  // The sign goes before the j and the amount follows without one: a reactance of -25 Ω is written
  // as " - j" and then 25 Ω. Zero takes the plus sign.
  lines << "Zin = " + displayText(point.zin.real(), kOhm, display) + (X < 0.0 ? " - j" : " + j") +
               displayText(std::fabs(X), kOhm, display);
  // The magnitude gets one decimal more than the other values, 4 where the display has 3, because
  // differences near a good match lie in the last places.
  lines << QString::fromUtf8("|Γ| = ") + fixedNotation(magnitude, display.decimals + 1, display.separator) +
               QString::fromUtf8(" ∠ ") + fixedNotation(degrees, 1, display.separator) + QString::fromUtf8("°");
  lines << "SWR = " + fixedNotation(point.swr, display.decimals, display.separator);
  lines << "RL = " + decibels(point.rlDb, display);
  lines << "TL = " + decibels(point.tlDb, display);
  return lines.join(QLatin1Char('\n'));
}

// The line break after the head belongs to the text, so snappedText() gets its second line from
// here as well.
QString designFrequencyText(double f0, const std::optional<network::SweepPoint>& point, const Display& display) {
  const QString head = "bei f0 = " + frequency(f0, display) + ":\n";
  if (!point) return head + "kein endliches Ergebnis";
  return head + "SWR " + fixedNotation(point->swr, display.decimals, display.separator) + ", RL " +
         decibels(point->rlDb, display) + ", TL " + decibels(point->tlDb, display);
}

QString bandText(double limit, const network::Band& band, const Display& display) {
  // QString::number() writes the limit without trailing zeros, so 2.0 appears as "2" and 1.5 as
  // "1,5" with a comma as separator.
  QString text =
      QString::fromUtf8("SWR ≤ ") + QString::number(limit).replace(QLatin1Char('.'), display.separator) + ": ";
  // No match gives a single dash, while a matched band with an open side keeps its ellipsis and
  // has the dash on that side.
  if (!band.matched) return text + kDash;
  const auto edge = [&](const std::optional<double>& f) { return f ? frequency(*f, display) : kDash; };
  return text + edge(band.lower) + QString::fromUtf8(" … ") + edge(band.upper);
}

// Calculated and standard parts are paired by index, so both designs must list their parts in the
// same order.
QString elementList(const network::Design& ideal, const network::SnappedDesign* snapped, const QString& seriesName,
                    const Display& display) {
  const auto value = [&](const network::Part& part) {
    return displayText(part.value, part.kind == network::PartKind::Inductor ? "H" : "F", display);
  };
  QStringList lines;
  // The tabs here and in the rows below form the columns of the list control, so head and rows
  // need the same order of columns.
  lines << (snapped ? "Bauteil\tberechnet\t" + seriesName + "\tAbweichung" : QStringLiteral("Bauteil\tberechnet"));
  for (std::size_t i = 0; i < ideal.parts.size(); ++i) {
    const network::Part& part = ideal.parts[i];
    QString line = part.name + "\t" + value(part);
    // A part without a counterpart in the snapped design keeps its two first columns and gets no
    // deviation.
    if (snapped && i < snapped->design.parts.size()) {
      const network::Part& standard = snapped->design.parts[i];
      if (i < snapped->kept.size() && snapped->kept[i])
        line += "\t" + value(standard) + "\tbeibehalten";
      else
        line += "\t" + value(standard) + "\t" +
                fixedNotation(network::deviationPercent(part.value, standard.value), 2, display.separator) + " %";
    }
    lines << line;
  }
  return lines.join(QLatin1Char('\n'));
}

QString snappedText(const QString& seriesName, double f0, const std::optional<network::SweepPoint>& atF0,
                    const std::optional<network::SweepPoint>& best, const Display& display) {
  QString text = seriesName + " " + designFrequencyText(f0, atF0, display);
  // The best point may lie away from f0, which shows how far the standard values have moved the
  // match. It is missing when the sweep is empty.
  if (best)
    text += "\nbeste Anpassung bei " + frequency(best->f, display) + " (SWR " +
            fixedNotation(best->swr, display.decimals, display.separator) + ")";
  return text;
}

QString toleranceText(double percent, const network::ToleranceAnalysis& tolerance, const Display& display) {
  const QString head = QString::fromUtf8("±") + fixedNotation(percent, 1, display.separator) + " % bei f0: ";
  // Both worst values are needed. If either is missing, no partial figure is shown, since it would
  // not cover all the corners.
  if (!tolerance.worstSwr || !tolerance.worstTlDb) return head + "eine Ecke ohne endliches Ergebnis";
  return head + "SWR höchstens " + fixedNotation(*tolerance.worstSwr, display.decimals, display.separator) +
         ", TL höchstens " + decibels(*tolerance.worstTlDb, display);
}

}  // namespace korvan::analysis
