#pragma once

// The L, Pi and T designs of the network pages' worked examples as parts,
// for the tests of the sweep and the exports: both circuits, real and
// complex ends, lossless and lossy (in series and across), each also as a
// balanced network.

#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <vector>

#include "network_sweep.h"

namespace korvan::test::designs {

using network::Design;
using network::LossForm;
using network::Part;
using network::PartKind;
using network::Placement;
using Complex = std::complex<double>;

inline Part part(const char* name, Placement placement, PartKind kind, double value, LossForm lossForm = LossForm::None,
                 double lossOhm = 0.0) {
  return {name, placement, kind, value, lossForm, lossOhm};
}
inline constexpr auto Series = Placement::Series;
inline constexpr auto Shunt = Placement::Shunt;
inline constexpr auto L = PartKind::Inductor;
inline constexpr auto C = PartKind::Capacitor;
// The loss of an inductor of quality 100 at 10 MHz.
inline double lossAt10MHz(double henry) { return 2 * M_PI * 1e7 * henry / 100; }

struct DesignCase {
  std::string name;
  Design design;
};
inline void PrintTo(const DesignCase& c, std::ostream* out) { *out << c.name; }

// Element values as the pages show them for their worked examples.
inline std::vector<DesignCase> designCases() {
  const Complex real1(470, 0), real2(50, 0), complex1(470, -100), complex2(50, 20);
  std::vector<DesignCase> cases = {
      {"L_highpass_real", {{part("L1", Shunt, L, 2.5809e-6), part("C1", Series, C, 109.83e-12)}, real1, real2, 1e7}},
      {"L_lowpass_real", {{part("C1", Shunt, C, 98.144e-12), part("L1", Series, L, 2.3064e-6)}, real1, real2, 1e7}},
      {"L_highpass_lossy",
       {{part("L1", Shunt, L, 2.5809e-6, LossForm::Series, lossAt10MHz(2.5809e-6)), part("C1", Series, C, 109.83e-12)},
        real1,
        real2,
        1e7}},
      {"L_lowpass_complex_lossy",
       {{part("C1", Shunt, C, 89.35e-12), part("L1", Series, L, 2.0458e-6, LossForm::Series, lossAt10MHz(2.0458e-6))},
        complex1,
        complex2,
        1e7}},
      {"L_highpass_complex_reversed",
       {{part("C1", Series, C, 94.43e-12), part("L1", Shunt, L, 2.456e-6)}, complex2, complex1, 1e7}},
      {"Pi_highpass_lossy",
       {{part("L1", Shunt, L, 3.1831e-6, LossForm::Series, lossAt10MHz(3.1831e-6)), part("C1", Series, C, 74.59e-12),
         part("L2", Shunt, L, 1.4529e-6, LossForm::Series, lossAt10MHz(1.4529e-6))},
        {1000, 0},
        real2,
        1e7}},
      {"Pi_lowpass_lossy",
       {{part("C1", Shunt, C, 79.577e-12), part("L1", Series, L, 3.396e-6, LossForm::Series, lossAt10MHz(3.396e-6)),
         part("C2", Shunt, C, 174.35e-12)},
        {1000, 0},
        real2,
        1e7}},
      {"Pi_lowpass_parallel_losses",
       {{part("C1", Shunt, C, 79.577e-12, LossForm::Parallel, 20e3),
         part("L1", Series, L, 3.396e-6, LossForm::Parallel, 21e3), part("C2", Shunt, C, 174.35e-12)},
        {1000, -150},
        {50, 35},
        1e7}},
      {"T_highpass",
       {{part("C1", Series, C, 115.18e-12), part("L1", Shunt, L, 3.572e-6), part("C2", Series, C, 72.302e-12)},
        {1000, 0},
        real2,
        1e7}},
      {"T_lowpass_lossy",
       {{part("L1", Series, L, 2.1993e-6, LossForm::Series, lossAt10MHz(2.1993e-6)), part("C1", Shunt, C, 70.913e-12),
         part("L2", Series, L, 3.5034e-6, LossForm::Series, lossAt10MHz(3.5034e-6))},
        {1000, 0},
        real2,
        1e7}},
      {"T_highpass_complex_arm_inductor",
       {{part("L1", Series, L, 2.575e-6, LossForm::Series, lossAt10MHz(2.575e-6)),
         part("L2", Shunt, L, 3.572e-6, LossForm::Series, lossAt10MHz(3.572e-6)), part("C1", Series, C, 72.302e-12)},
        {1000, -300},
        complex2,
        1e7}},
      // Both arms turned capacitors: the middle node has no path for DC.
      {"T_lowpass_arms_capacitors",
       {{part("C1", Series, C, 180e-12), part("C2", Shunt, C, 70.913e-12), part("C3", Series, C, 47e-12)},
        {1000, 600},
        {50, 120},
        1e7}},
  };
  // Every design again as a balanced network: the same circuit electrically,
  // solved with its series parts split over both lines.
  const std::size_t unbalanced = cases.size();
  for (std::size_t i = 0; i < unbalanced; ++i) {
    DesignCase balanced = cases[i];
    balanced.name += "_balanced";
    balanced.design.balanced = true;
    cases.push_back(balanced);
  }
  return cases;
}

}  // namespace korvan::test::designs
