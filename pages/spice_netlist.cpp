/*
 * Turns a ladder design into the text of a SPICE subcircuit, or into nothing if a value cannot be
 * written. spiceNetlist walks the parts from input to output and tracks the current pair of nodes:
 * shunts connect across the pair, and series parts move it on. Netlist collects the lines and
 * keeps the used names and the internal node count, so one instance must serve the whole export.
 */
#include "spice_netlist.h"

#include <QSet>
#include <QString>
#include <algorithm>
#include <cmath>

#include "fpflags.h"

namespace korvan::network {

namespace {

// Writes the element lines of the subcircuit, each element named once.
class Netlist {
 public:
  QByteArray text;

  // A name SPICE takes: the element letter, then the part's name in
  // letters, digits and "_" (the letter not doubled), unique in the file.
  QByteArray elementName(char letter, const QString& partName, const char* suffix) {
    // Part "L1" gives "L1" for the coil and "RL1" for its loss resistor; a second "L1" becomes
    // "L1_2". Names are compared in upper case because SPICE does not distinguish case.
    QByteArray name(1, letter);
    QByteArray rest;
    for (const QChar c : partName)
      rest += c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<char>(c.unicode()) : '_';
    if (!rest.isEmpty() && QChar(rest[0]).toUpper() == QChar(letter)) rest.remove(0, 1);
    name += rest + suffix;
    QByteArray unique = name;
    for (int n = 2; used_.contains(unique.toUpper()); ++n) unique = name + '_' + QByteArray::number(n);
    used_.insert(unique.toUpper());
    return unique;
  }

  void element(const QByteArray& name, const QByteArray& a, const QByteArray& b, const QByteArray& value) {
    text += name + ' ' + a + ' ' + b + ' ' + value + '\n';
  }

  // The "m" prefix keeps these nodes apart from the "n" nodes between parts.
  QByteArray internalNode() { return "m" + QByteArray::number(++midpoints_); }

  // The part, or a half of it, from a to b with its loss.
  void part(const Part& part, double value, double lossOhm, const QByteArray& a, const QByteArray& b,
            const char* suffix) {
    const char letter = part.kind == PartKind::Inductor ? 'L' : 'C';
    const QByteArray name = elementName(letter, part.name, suffix);
    // A series loss needs a node between the part and its resistor; a loss of zero needs neither.
    if (part.lossForm == LossForm::Series && lossOhm != 0.0) {
      const QByteArray middle = internalNode();
      element(name, a, middle, exactNumber(value));
      element(elementName('R', part.name, suffix), middle, b, exactNumber(lossOhm));
      return;
    }
    element(name, a, b, exactNumber(value));
    if (part.lossForm == LossForm::Parallel && !std::isinf(lossOhm)) {
      // A parallel loss of 0 Ω is a short circuit, written as a 0 V source instead of a zero
      // resistor. An infinite one is an open circuit and gets no line.
      if (lossOhm == 0.0)
        element(elementName('V', part.name, suffix), a, b, "0");
      else
        element(elementName('R', part.name, suffix), a, b, exactNumber(lossOhm));
    }
  }

 private:
  QSet<QByteArray> used_;
  int midpoints_ = 0;
};

// One part that fails stops the whole export. An infinite loss passes only in parallel form, where
// it is simply left out; NaN and negative part values are refused.
bool writable(const Part& part) {
  const bool lossWritable = std::isfinite(part.lossOhm) ||
                            (part.lossForm == LossForm::Parallel && std::isinf(part.lossOhm) && part.lossOhm > 0) ||
                            part.lossForm == LossForm::None;
  return std::isfinite(part.value) && part.value >= 0.0 && lossWritable;
}

// Returns -1 if the design is empty or has only shunts.
qsizetype lastSeriesPart(const Design& design) {
  for (qsizetype i = static_cast<qsizetype>(design.parts.size()); i-- > 0;)
    if (design.parts[static_cast<std::size_t>(i)].placement == Placement::Series) return i;
  return -1;
}

}  // namespace

std::optional<QByteArray> spiceNetlist(const Design& design, const ExportNote& note) {
  if (!std::all_of(design.parts.begin(), design.parts.end(), writable)) return std::nullopt;
  // Halving and doubling a value at the ends of the range may raise flags.
  FloatFlagsKeeper keep;
  Netlist netlist;
  netlist.text = designComments(design, note, "*");
  const bool balanced = design.balanced;
  netlist.text += QByteArray(".subckt ") + kSubcircuitName + (balanced ? " in_p in_n out_p out_n\n" : " in out gnd\n");

  const qsizetype last = lastSeriesPart(design);
  QByteArray p = balanced ? "in_p" : "in";
  QByteArray n = balanced ? "in_n" : "gnd";
  int nodes = 0;
  // Unbalanced, a series, shunt, series design runs from in to n1, n1 to gnd, and n1 to out.
  // Shunts after the last series part land on the output nodes.
  for (qsizetype i = 0; i < static_cast<qsizetype>(design.parts.size()); ++i) {
    const Part& part = design.parts[static_cast<std::size_t>(i)];
    if (part.placement == Placement::Shunt) {
      netlist.part(part, part.value, part.lossOhm, p, n, "");
      continue;
    }
    // The nodes past the part: "n3" or "n3_p" and "n3_n", the output's past
    // the last series part.
    ++nodes;
    const QByteArray past = i == last ? QByteArray("out") : "n" + QByteArray::number(nodes);
    const QByteArray nextP = balanced ? past + "_p" : past;
    if (!balanced) {
      netlist.part(part, part.value, part.lossOhm, p, nextP, "");
      p = nextP;
      continue;
    }
    const QByteArray nextN = past + "_n";
    // The halves lie in series, one per wire: 10 µH becomes twice 5 µH, but 100 pF becomes twice
    // 200 pF. Half the loss resistance in each suits both loss forms, and an infinite loss stays
    // infinite.
    const double half = part.kind == PartKind::Inductor ? part.value / 2 : part.value * 2;
    netlist.part(part, half, part.lossOhm / 2, p, nextP, "_p");
    netlist.part(part, half, part.lossOhm / 2, n, nextN, "_n");
    p = nextP;
    n = nextN;
  }
  // Without a series part nothing has reached the output nodes, so 0 V sources join them to the
  // input.
  if (last < 0) {
    netlist.element(netlist.elementName('V', "wire", balanced ? "_p" : ""), p, balanced ? "out_p" : "out", "0");
    if (balanced) netlist.element(netlist.elementName('V', "wire", "_n"), n, "out_n", "0");
  }
  netlist.text += ".ends " + QByteArray(kSubcircuitName) + '\n';
  return netlist.text;
}

}  // namespace korvan::network
