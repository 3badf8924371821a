#pragma once

// Two-port networks between a source and a load at one frequency, shared by
// the matching-network and attenuator pages: the driven ladder analysis
// that their voltage-and-current listings report, the transmission loss,
// and the sign of a reactance as the pages decide an element's kind.

#include <QChar>
#include <QString>
#include <complex>
#include <span>
#include <vector>

namespace korvan::network {

using Complex = std::complex<double>;

// Reactances closer to zero than this (in Ω) count as zero when the kind of
// an element is decided.
inline constexpr double kReactanceTolerance = 1e-5;

enum class ReactanceSign { Negative, Zero, Positive };
ReactanceSign reactanceSign(double X);

enum class Placement { Series, Shunt };

// One element of a ladder, counted from the source towards the load: a
// series element lies in the line, a shunt element across it.
struct Element {
  Placement placement;
  Complex Z;
};

// The ladder is driven by the EMF behind the source impedance and
// terminated by the load impedance.
struct Drive {
  double emf;
  Complex source;
  Complex load;
};

// What one element carries: its complex current, and the magnitudes the
// listings show: current |I|, voltage |I|·|Z|, loss |I|²·|Re Z|.
struct ElementLoad {
  Complex current;
  double I;
  double U;
  double P;
};

struct LadderAnalysis {
  std::vector<ElementLoad> elements;  // in ladder order
  Complex loadCurrent;
  double loadPower;  // |I2|²·Re Z2
};

// The EMF behind R1 whose available power is Pv.
double sourceEmf(double Pv, double R1);

// Solves the driven ladder: the current into the network from the EMF over
// the whole impedance, then node by node towards the load, the current past
// a shunt element being the node voltage over what lies beyond it. Runs of
// series elements (the source impedance first) add from the source side.
LadderAnalysis analyseLadder(const Drive& drive, std::span<const Element> ladder);

// How a shunt element and what lies beyond it combine: 1/(1/Zp + 1/rest),
// or Zp·rest/(Zp + rest) as the T network writes it. The two can differ in
// the last bit.
enum class ParallelForm { Reciprocal, ProductOverSum };
LadderAnalysis analyseLadder(const Drive& drive, std::span<const Element> ladder, ParallelForm parallelForm);

// Resistive pads between equal impedances Z, for the voltage ratio
// A = 10^(a/20) of the attenuation a in dB. A below 1 gives negative values.
double voltageRatio(double a);
// Pi: the series resistor and each of the two shunt resistors.
double matchedPiSeries(double A, double Z);
double matchedPiShunt(double A, double Z);
// T: the shunt resistor and each of the two series resistors.
double matchedTShunt(double A, double Z);
double matchedTSeries(double A, double Z);

// Available over delivered power, in dB.
double transmissionLoss(double Pv, double P2);
// The loss in fixed notation with a unit: "0,125 dB".
QString transmissionLossText(double dB, int decimals, QChar separator);

}  // namespace korvan::network
