#pragma once

// A designed network as a circuit of its own, for tests that check the
// network module from outside: the parts stamped into an admittance matrix
// (a balanced network with its series parts split into a half in each
// line), driven by an EMF of 1 V behind the source impedance and
// terminated by the load, solved by Gaussian elimination with partial
// pivoting.

#include <cmath>
#include <complex>
#include <utility>
#include <vector>

#include "network_sweep.h"

namespace korvan::test {

using Complex = std::complex<double>;

// The part's impedance written as a textbook would, not as the module does.
inline Complex circuitPartImpedance(network::PartKind kind, double value, network::LossForm lossForm, double lossOhm,
                                    double f) {
  const Complex jw(0.0, 2.0 * M_PI * f);
  const Complex ideal = kind == network::PartKind::Inductor ? jw * value : 1.0 / (jw * value);
  switch (lossForm) {
    case network::LossForm::Series:
      return ideal + lossOhm;
    case network::LossForm::Parallel:
      return 1.0 / (1.0 / ideal + 1.0 / lossOhm);
    case network::LossForm::None:
      break;
  }
  return ideal;
}

// Node 0 is the reference; every other node is a row of the matrix.
class NodalCircuit {
 public:
  int addNode() {
    for (auto& row : Y_) row.emplace_back();
    Y_.emplace_back(Y_.size() + 1);
    J_.emplace_back();
    return static_cast<int>(J_.size());
  }
  void connect(int a, int b, Complex Z) {
    const Complex y = 1.0 / Z;
    if (a > 0) Y_[a - 1][a - 1] += y;
    if (b > 0) Y_[b - 1][b - 1] += y;
    if (a > 0 && b > 0) {
      Y_[a - 1][b - 1] -= y;
      Y_[b - 1][a - 1] -= y;
    }
  }
  // An EMF E behind Z from b to a, as its Norton equivalent.
  void source(int a, int b, Complex Z, Complex E) {
    connect(a, b, Z);
    if (a > 0) J_[a - 1] += E / Z;
    if (b > 0) J_[b - 1] -= E / Z;
  }
  // Node voltages, the reference's (0) first.
  std::vector<Complex> solve() const {
    auto Y = Y_;
    auto J = J_;
    const std::size_t n = J.size();
    for (std::size_t col = 0; col < n; ++col) {
      std::size_t pivot = col;
      for (std::size_t r = col + 1; r < n; ++r)
        if (std::abs(Y[r][col]) > std::abs(Y[pivot][col])) pivot = r;
      std::swap(Y[col], Y[pivot]);
      std::swap(J[col], J[pivot]);
      for (std::size_t r = col + 1; r < n; ++r) {
        const Complex factor = Y[r][col] / Y[col][col];
        for (std::size_t c = col; c < n; ++c) Y[r][c] -= factor * Y[col][c];
        J[r] -= factor * J[col];
      }
    }
    std::vector<Complex> V(n + 1);
    for (std::size_t r = n; r-- > 0;) {
      Complex sum = J[r];
      for (std::size_t c = r + 1; c < n; ++c) sum -= Y[r][c] * V[c + 1];
      V[r + 1] = sum / Y[r][r];
    }
    return V;
  }

 private:
  std::vector<std::vector<Complex>> Y_;
  std::vector<Complex> J_;
};

// The voltages across the source's terminals and across the load, for an
// EMF of 1 V.
struct DrivenCircuit {
  Complex Vin;
  Complex Vout;
};

inline DrivenCircuit solveDriven(const std::vector<network::Part>& parts, Complex source, Complex load, bool balanced,
                                 double f) {
  NodalCircuit circuit;
  // The source's lower terminal is the reference; in a balanced network
  // the lower line gets nodes of its own past each series part.
  const int inP = circuit.addNode();
  const int inN = 0;
  circuit.source(inP, inN, source, 1.0);
  int p = inP;
  int n = inN;
  for (const network::Part& part : parts) {
    if (part.placement == network::Placement::Shunt) {
      circuit.connect(p, n, circuitPartImpedance(part.kind, part.value, part.lossForm, part.lossOhm, f));
      continue;
    }
    if (!balanced) {
      const int next = circuit.addNode();
      circuit.connect(p, next, circuitPartImpedance(part.kind, part.value, part.lossForm, part.lossOhm, f));
      p = next;
      continue;
    }
    const double halfValue = part.kind == network::PartKind::Inductor ? part.value / 2 : part.value * 2;
    const Complex half = circuitPartImpedance(part.kind, halfValue, part.lossForm, part.lossOhm / 2, f);
    const int nextP = circuit.addNode();
    const int nextN = circuit.addNode();
    circuit.connect(p, nextP, half);
    circuit.connect(n, nextN, half);
    p = nextP;
    n = nextN;
  }
  circuit.connect(p, n, load);
  const std::vector<Complex> V = circuit.solve();
  return {V[inP] - V[inN], V[p] - V[n]};
}

// What the circuit gives at f: the quantities defined from the source's
// terminals and the load's voltage.
inline network::SweepPoint circuitPoint(const network::Design& design, double f) {
  const DrivenCircuit solved = solveDriven(design.parts, design.source, design.load, design.balanced, f);
  const Complex Iin = (1.0 - solved.Vin) / design.source;
  network::SweepPoint point;
  point.f = f;
  point.zin = solved.Vin / Iin;
  point.gamma = (point.zin - std::conj(design.source)) / (point.zin + design.source);
  const double g = std::abs(point.gamma);
  point.swr = (1 + g) / (1 - g);
  point.rlDb = -20 * std::log10(g);
  const double available = 1.0 / (4 * design.source.real());
  const double delivered = std::norm(solved.Vout / design.load) * design.load.real();
  point.tlDb = 10 * std::log10(available / delivered);
  return point;
}

}  // namespace korvan::test
