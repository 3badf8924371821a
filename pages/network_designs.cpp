/*
 * Turns the texts of a page's fields into a Design. fieldsOf maps a page to its control names, and
 * both designFields and shownDesign work from that one table. shownDesign parses the numbers,
 * takes each element's kind from its unit letter, undoes the halving of the balanced drawing and
 * adds the inductor loss. A text it cannot use ends the reading with a NoDesign exception, which
 * shownDesign itself turns into the returned problem.
 */
#include "network_designs.h"

#include <array>
#include <cmath>

#include "constants.h"
#include "errors.h"
#include "fpflags.h"

namespace korvan::network {

namespace {

struct ElementField {
  QString edit;
  Placement placement;
};

// The fields of one page, its elements from the source towards the load.
struct PageFields {
  QString frequency, z1Real, z1Imaginary, z2Real, z2Imaginary, quality, drawing;
  std::array<QString, 2> losses;  // high-pass, low-pass
  std::array<std::array<ElementField, 3>, 2> elements;
  int elementCount;
};

PageFields fieldsOf(MatchingPage page) {
  const QString p = pagePrefix(page) + "_";
  const auto field = [&p](const char* name) { return p + QLatin1String(name); };
  // Filled by position: the first seven members are all strings, so a changed order here or in
  // PageFields still compiles but reads the wrong fields. The element count of 3 holds for Pi and
  // T; the L case lowers it.
  PageFields f{field("E_F"),
               field("E_Z1"),
               field("E_Z1j"),
               field("E_Z2"),
               field("E_Z2j"),
               field("E_QL"),
               field("RG_unsym"),
               {field("E_HP_TL"), field("E_TP_TL")},
               {},
               3};
  switch (page) {
    case MatchingPage::L:
      // The order of the two depends on the layout; see orderedElements.
      f.elements[0][0] = {field("E_HP_C"), Placement::Series};
      f.elements[0][1] = {field("E_HP_L"), Placement::Shunt};
      f.elements[1][0] = {field("E_TP_L"), Placement::Series};
      f.elements[1][1] = {field("E_TP_C"), Placement::Shunt};
      f.elementCount = 2;
      break;
    case MatchingPage::Pi:
      for (const int c : {0, 1}) {
        const QString s = c == 0 ? "E_HP_" : "E_TP_";
        f.elements[c] = {
            {{p + s + "Xp1", Placement::Shunt}, {p + s + "Xs", Placement::Series}, {p + s + "Xp2", Placement::Shunt}}};
      }
      break;
    case MatchingPage::T:
      for (const int c : {0, 1}) {
        const QString s = c == 0 ? "E_HP_" : "E_TP_";
        f.elements[c] = {
            {{p + s + "Xs1", Placement::Series}, {p + s + "Xp", Placement::Shunt}, {p + s + "Xs2", Placement::Series}}};
      }
      break;
  }
  return f;
}

// The unit letter a page writes after an element's value decides its kind.
std::optional<PartKind> kindOfText(const QString& text) {
  // The text is trimmed first because a blank after the unit would hide the letter. The test is
  // case-sensitive.
  const QString trimmed = text.trimmed();
  if (trimmed.endsWith(QLatin1Char('H'))) return PartKind::Inductor;
  if (trimmed.endsWith(QLatin1Char('F'))) return PartKind::Capacitor;
  return std::nullopt;
}

// Thrown inside shownDesign, also from its number lambda, and caught at its end, so the reason
// reaches the caller as text and not as an exception.
struct NoDesign {
  QString problem;
};

}  // namespace

QString pagePrefix(MatchingPage page) {
  switch (page) {
    case MatchingPage::L:
      return QStringLiteral("L");
    case MatchingPage::Pi:
      return QStringLiteral("Pi");
    case MatchingPage::T:
      break;
  }
  return QStringLiteral("T");
}

QString circuitName(Circuit circuit) {
  return circuit == Circuit::HighPass ? QStringLiteral("Hochpass") : QStringLiteral("Tiefpass");
}

// Covers both circuits and also the two loss fields, which shownDesign does not read: 13 names for
// L, 15 for Pi and T.
QStringList designFields(MatchingPage page) {
  const PageFields f = fieldsOf(page);
  QStringList fields{f.frequency, f.z1Real, f.z1Imaginary, f.z2Real, f.z2Imaginary, f.quality, f.drawing};
  fields << f.losses[0] << f.losses[1];
  for (const auto& circuit : f.elements)
    for (int i = 0; i < f.elementCount; ++i) fields << circuit[i].edit;
  return fields;
}

// The result holds either a design or a problem. Reading stops at the first text that fails, so
// the problem names that one alone even if later fields are unusable too.
ShownDesign shownDesign(const Context& context, const Form& mainWindow, MatchingPage page, Circuit circuit) {
  // Reading numbers must not leave flags for the caller's next field write.
  FloatFlagsKeeper keep;
  const PageFields f = fieldsOf(page);
  const auto number = [&](const QString& edit) {
    const QString& text = mainWindow.edit(edit).text();
    double value = 0.0;
    try {
      value = context.parse(text);
    } catch (const ConversionError&) {
      throw NoDesign{"Die Seite zeigt keine Zahl: \"" + text.trimmed() + "\""};
    }
    // A NaN would pass the "<= 0.0" tests below, since each comparison with it is false, so it has
    // to be stopped here together with infinities.
    if (!std::isfinite(value)) throw NoDesign{"Die Seite zeigt keine Zahl: \"" + text.trimmed() + "\""};
    return value;
  };

  try {
    Design design;
    design.f0 = number(f.frequency);
    design.source = {number(f.z1Real), number(f.z1Imaginary)};
    design.load = {number(f.z2Real), number(f.z2Imaginary)};
    design.balanced = mainWindow.radioGroup(f.drawing).itemIndex() == 1;
    const double QL = number(f.quality);
    // f0 and QL are checked before the elements because the loss below is computed from w and
    // divided by QL.
    if (design.f0 <= 0.0) throw NoDesign{QStringLiteral("Die Frequenz der Seite ist 0.")};
    if (QL <= 0.0) throw NoDesign{QStringLiteral("Die Güte der Induktivitäten ist 0: die Verluste sind unendlich.")};
    const double w = kTwoPi * design.f0;

    const int c = circuit == Circuit::HighPass ? 0 : 1;
    // A copy cut to elementCount, so that the unused third slot of the L page is never read as an
    // element and the swap below leaves the table alone.
    std::vector<ElementField> fields(f.elements[c].begin(), f.elements[c].begin() + f.elementCount);
    // The L network's shunt element lies across the side of the larger resistance.
    if (page == MatchingPage::L && design.source.real() > design.load.real()) std::swap(fields[0], fields[1]);

    // Counted separately by kind, so a network of inductor, capacitor, inductor becomes L1, C1, L2
    // from the source on. A skipped series element uses up no number.
    int inductors = 0;
    int capacitors = 0;
    for (const ElementField& field : fields) {
      const QString& text = mainWindow.edit(field.edit).text();
      const std::optional<PartKind> kind = kindOfText(text);
      if (!kind) throw NoDesign{"Die Seite zeigt kein Bauelement: \"" + text.trimmed() + "\""};
      // Not const, as a balanced series part is put together from its halves below: 200 pF shown
      // means 100 pF in all, 1 µH shown means 2 µH.
      double value = number(field.edit);
      // A series element of no reactance is a plain connection.
      if (value == 0.0 && field.placement == Placement::Series) continue;
      // Series elements of value zero have already left the loop, so a zero here belongs to a
      // shunt element.
      if (value <= 0.0) throw NoDesign{"Ein Querelement hat den Wert \"" + text.trimmed() + "\": ein Kurzschluss."};
      // The balanced drawing shows each of the two halves of a series part.
      if (design.balanced && field.placement == Placement::Series)
        value = *kind == PartKind::Capacitor ? value / 2.0 : value * 2.0;
      Part part{.name = {}, .placement = field.placement, .kind = *kind, .value = value};
      if (*kind == PartKind::Inductor) {
        // Every page gives an inductor the loss X/QL in series, at f0.
        part.name = "L" + QString::number(++inductors);
        part.lossForm = LossForm::Series;
        // value is already that of the whole part, so the loss covers both halves: 1 µH shown in
        // the balanced drawing at 10 MHz with QL = 100 gives 125.7 Ω / 100 = 1.257 Ω.
        part.lossOhm = w * value / QL;
      } else {
        part.name = "C" + QString::number(++capacitors);
      }
      design.parts.push_back(part);
    }
    return {design, {}};
  } catch (const NoDesign& failure) {
    return {std::nullopt, failure.problem};
  }
}

}  // namespace korvan::network
