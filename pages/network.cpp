#include "network.h"

#include <cmath>

#include "engtext.h"

namespace korvan::network {

namespace {

constexpr std::size_t kNoShunt = static_cast<std::size_t>(-1);

// A run of series elements and what lies beyond it, added from the source
// side as the pages write it (a + b + rest): the last bit depends on it.
Complex seriesRunPlus(std::span<const Element> run, Complex rest) {
  if (run.empty()) return rest;
  Complex sum = run.front().Z;
  for (const Element& element : run.subspan(1)) sum = sum + element.Z;
  return sum + rest;
}

ElementLoad measured(Complex current, Complex Z) {
  const double I = std::abs(current);
  return {current, I, I * std::abs(Z), I * I * std::fabs(Z.real())};
}

}  // namespace

ReactanceSign reactanceSign(double X) {
  if (X < -kReactanceTolerance) return ReactanceSign::Negative;
  if (X > kReactanceTolerance) return ReactanceSign::Positive;
  return ReactanceSign::Zero;
}

double sourceEmf(double Pv, double R1) { return std::sqrt(4.0 * Pv * R1); }

namespace {
Complex parallel(Complex Zp, Complex rest, ParallelForm form) {
  if (form == ParallelForm::ProductOverSum) return Zp * rest / (Zp + rest);
  return 1.0 / (1.0 / Zp + 1.0 / rest);
}
}  // namespace

LadderAnalysis analyseLadder(const Drive& drive, std::span<const Element> ladder) {
  return analyseLadder(drive, ladder, ParallelForm::Reciprocal);
}

LadderAnalysis analyseLadder(const Drive& drive, std::span<const Element> ladder, ParallelForm parallelForm) {
  const std::size_t n = ladder.size();

  // From the load back to the source: behind[i] is what the node of shunt
  // element i sees towards the load, past the shunt.
  std::vector<Complex> behind(n);
  Complex rest = drive.load;
  std::size_t runEnd = n;
  std::size_t lastShunt = kNoShunt;
  for (std::size_t i = n; i-- > 0;) {
    if (ladder[i].placement != Placement::Shunt) continue;
    if (lastShunt == kNoShunt) lastShunt = i;
    rest = seriesRunPlus(ladder.subspan(i + 1, runEnd - (i + 1)), rest);
    behind[i] = rest;
    rest = parallel(ladder[i].Z, rest, parallelForm);
    runEnd = i;
  }
  Complex total = drive.source;
  for (const Element& element : ladder.first(runEnd)) total = total + element.Z;
  total = total + rest;

  // From the source to the load. Node voltages past the last shunt element
  // are never needed and not computed: they could only raise flags.
  LadderAnalysis result;
  result.elements.reserve(n);
  Complex I = drive.emf / total;
  Complex U = lastShunt == kNoShunt ? Complex() : drive.emf - drive.source * I;
  for (std::size_t i = 0; i < n; ++i) {
    const Element& element = ladder[i];
    if (element.placement == Placement::Series) {
      result.elements.push_back(measured(I, element.Z));
      if (lastShunt != kNoShunt && i < lastShunt) U = U - I * element.Z;
    } else {
      result.elements.push_back(measured(U / element.Z, element.Z));
      I = U / behind[i];
    }
  }
  result.loadCurrent = I;
  const double ILoad = std::abs(I);
  result.loadPower = ILoad * ILoad * drive.load.real();
  return result;
}

double voltageRatio(double a) { return std::pow(10.0, a / 20.0); }
double matchedPiSeries(double A, double Z) { return (A * A - 1.0) / (2.0 * A) * Z; }
double matchedPiShunt(double A, double Z) { return (A + 1.0) / (A - 1.0) * Z; }
double matchedTShunt(double A, double Z) { return 2.0 * A / (A * A - 1.0) * Z; }
double matchedTSeries(double A, double Z) { return (A - 1.0) / (A + 1.0) * Z; }

double transmissionLoss(double Pv, double P2) { return 10.0 * std::log10(Pv / P2); }

QString transmissionLossText(double dB, int decimals, QChar separator) {
  return fixedNotation(dB, decimals, separator) + " dB";
}

}  // namespace korvan::network
