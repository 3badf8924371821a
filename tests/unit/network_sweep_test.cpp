// The sweep of a designed network against a circuit solved node by node:
// L, Pi and T designs of the pages (both circuits, real and complex ends,
// balanced and unbalanced, lossless and lossy) agree at every frequency;
// the path on the chart keeps r along a lossless series part and g along a
// lossless shunt part; frequencies without an answer give no point.

#include "network_sweep.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "network_circuit.h"
#include "network_design_table.h"

namespace korvan::test {
namespace {

using network::Design;
using network::LossForm;
using network::Part;
using network::PartKind;
using network::Placement;
using network::SweepPoint;
using network::SweepScale;
using namespace designs;

// The margin is relative for expected values above 1 and a flat 1e-9 below: an expected loss of 0
// dB accepts 1e-9 off, one of 200 dB accepts 2e-7. b must be the expected value, since only b sets
// the margin. A NaN on either side fails the comparison.
bool near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(b), 1.0); }
bool nearComplex(Complex a, Complex b) { return std::abs(a - b) <= 1e-9 * std::max(std::abs(b), 1.0); }

class NetworkSweep : public ::testing::TestWithParam<DesignCase> {};

TEST_P(NetworkSweep, EveryPointAgreesWithTheCircuit) {
  const Design& design = GetParam().design;
  for (const SweepScale scale : {SweepScale::Linear, SweepScale::Logarithmic}) {
    // The logarithmic sweep puts 100 of its 200 steps into each decade around f0, while the linear
    // one steps by 9.9·f0/200 = 0.0495·f0 and has just 18 steps below f0.
    const std::vector<double> frequencies = network::sweepFrequencies(design.f0 / 10, design.f0 * 10, 201, scale);
    const std::vector<SweepPoint> points = network::sweep(design, frequencies);
    // sweep() drops a frequency that has no answer, so the sizes must agree before points[i] and
    // frequencies[i] can be taken as a pair.
    ASSERT_EQ(points.size(), frequencies.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      const SweepPoint& point = points[i];
      const SweepPoint expected = circuitPoint(design, frequencies[i]);
      SCOPED_TRACE(::testing::Message() << "f = " << frequencies[i]);
      EXPECT_EQ(point.f, frequencies[i]);
      EXPECT_PRED2(nearComplex, point.zin, expected.zin);
      EXPECT_PRED2(nearComplex, point.gamma, expected.gamma);
      EXPECT_PRED2(near, point.swr, expected.swr);
      EXPECT_PRED2(near, point.rlDb, expected.rlDb);
      EXPECT_PRED2(near, point.tlDb, expected.tlDb);
    }
  }
}

TEST_P(NetworkSweep, OnePointIsTheSweepsPoint) {
  const Design& design = GetParam().design;
  const std::vector<SweepPoint> points = network::sweep(design, {design.f0});
  const std::optional<SweepPoint> point = network::analyseAt(design, design.f0);
  ASSERT_TRUE(point);
  ASSERT_EQ(points.size(), 1u);
  // Compared exactly: the single point and the sweep have to give the same doubles, not merely
  // close ones.
  EXPECT_EQ(point->zin, points[0].zin);
  EXPECT_EQ(point->tlDb, points[0].tlDb);
}

// From the load to Zin, each step of the path moves along its part's circle:
// constant resistance for a lossless series part, constant conductance for a
// lossless shunt part; the path ends at the circuit's Zin.
TEST_P(NetworkSweep, PathMovesAlongTheCirclesOfItsParts) {
  const Design& design = GetParam().design;
  for (const double f : {design.f0, design.f0 * 0.7}) {
    const std::vector<network::PathStep> path = network::impedancePath(design, f);
    ASSERT_EQ(path.size(), design.parts.size());
    Complex z = design.load;
    for (std::size_t k = 0; k < path.size(); ++k) {
      const network::PathStep& step = path[k];
      const Part& stepPart = design.parts[step.part];
      SCOPED_TRACE(stepPart.name.toStdString());
      // The parts are stored from source to load and the path runs the other way: with three parts
      // the steps carry the indices 2, 1, 0.
      EXPECT_EQ(step.part, design.parts.size() - 1 - k);
      EXPECT_PRED2(nearComplex, step.from, z);
      const Complex partZ = circuitPartImpedance(stepPart.kind, stepPart.value, stepPart.lossForm, stepPart.lossOhm, f);
      EXPECT_PRED2(nearComplex, step.to, stepPart.placement == Series ? z + partZ : 1.0 / (1.0 / z + 1.0 / partZ));
      // A loss resistance shifts the resistance or conductance as well, so a lossy part leaves the
      // circle and only its end points are checked.
      if (stepPart.lossForm == LossForm::None) {
        // 0.125 is exact in binary, so t reaches 1.0 without rounding and the loop tests nine
        // points, both ends among them.
        for (double t = 0; t <= 1.0; t += 0.125) {
          const Complex along = network::pathPoint(step, t);
          if (stepPart.placement == Series)
            EXPECT_NEAR(along.real(), step.from.real(), 1e-12 * std::abs(step.from));
          else
            EXPECT_NEAR((1.0 / along).real(), (1.0 / step.from).real(), 1e-12 * std::abs(1.0 / step.from));
        }
      }
      EXPECT_PRED2(nearComplex, network::pathPoint(step, 1.0), step.to);
      z = step.to;
    }
    EXPECT_PRED2(nearComplex, z, circuitPoint(design, f).zin);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, NetworkSweep, ::testing::ValuesIn(designCases()),
                         [](const auto& info) { return info.param.name; });

TEST(NetworkSweepMatch, LosslessMatchDeliversTheAvailablePower) {
  // 470 Ω to 50 Ω at 10 MHz, the element values from their reactances.
  const double w = 2 * M_PI * 1e7;
  // The quality is √(470/50 − 1) = √8.4 ≈ 2.898, so the shunt reactance is 470/2.898 ≈ 162.2 Ω and
  // the series one 50·2.898 ≈ 144.9 Ω. Seen from the load, 470 Ω with the coil across it acts as
  // 50 Ω + j144.9 Ω, and the capacitor cancels the reactance.
  const double Xp = std::sqrt(50.0 / 420.0) * 470.0;
  const double Xs = std::sqrt(420.0 / 50.0) * 50.0;
  const Design design{{part("L1", Shunt, L, Xp / w), part("C1", Series, C, 1 / (Xs * w))}, {470, 0}, {50, 0}, 1e7};
  const std::optional<SweepPoint> point = network::analyseAt(design, 1e7);
  ASSERT_TRUE(point);
  EXPECT_NEAR(point->zin.real(), 470, 1e-9);
  EXPECT_NEAR(point->zin.imag(), 0, 1e-9);
  EXPECT_NEAR(point->swr, 1.0, 1e-12);
  EXPECT_NEAR(point->tlDb, 0.0, 1e-12);
  // Rounding may leave a tiny reflection: above 200 dB means |gamma| below 1e-10. The upper bound
  // holds even for a reflection of exactly zero, where the logarithm alone would be infinite.
  EXPECT_GT(point->rlDb, 200);
  EXPECT_LE(point->rlDb, network::kMaxReturnLossDb);
}

// The power-wave reflection of a complex source: zero for Zin = Z1*.
TEST(NetworkSweepMatch, ConjugateMatchOfAComplexSourceReflectsNothing) {
  // With no parts the load is Zin itself, and 50 − j30 is the exact conjugate of the source, so
  // gamma can be compared with zero without a margin.
  const Design design{{}, {50, 30}, {50, -30}, 1e6};
  const std::optional<SweepPoint> point = network::analyseAt(design, 1e6);
  ASSERT_TRUE(point);
  EXPECT_EQ(point->gamma, Complex(0, 0));
  EXPECT_EQ(point->swr, 1.0);
  EXPECT_EQ(point->rlDb, network::kMaxReturnLossDb);
  EXPECT_NEAR(point->tlDb, 0.0, 1e-15);
}

struct NoPointCase {
  const char* name;
  Design design;
  double f;
};
void PrintTo(const NoPointCase& c, std::ostream* out) { *out << c.name; }

class NetworkSweepNoPoint : public ::testing::TestWithParam<NoPointCase> {};

TEST_P(NetworkSweepNoPoint, GivesNoPointAndRaisesNoFlag) {
  const NoPointCase& c = GetParam();
  // The flags are sticky, so those left by earlier work must go before the three calls are judged.
  // Inexact and underflow are not looked at afterwards, as ordinary rounding may raise them.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_FALSE(network::analyseAt(c.design, c.f));
  EXPECT_TRUE(network::sweep(c.design, {c.f}).empty());
  EXPECT_TRUE(network::impedancePath(c.design, c.f).empty());
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
}

// Has an answer at 10 MHz; the refused cases alter its frequency, a part or an end until it has
// none. Index 0 is C1, 1 is L1 and 2 is C2.
const Design kPiLowpass{
    {part("C1", Shunt, C, 79.577e-12), part("L1", Series, L, 3.396e-6), part("C2", Shunt, C, 174.35e-12)},
    {1000, 0},
    {50, 0},
    1e7};
Design withPart(Design design, std::size_t index, Part replacement) {
  design.parts[index] = replacement;
  return design;
}
Design withEnds(Design design, Complex source, Complex load) {
  design.source = source;
  design.load = load;
  return design;
}
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A capacitor of 0 F has an infinite reactance, a shunt path of 0 Ω, be it coil or parallel loss,
// shorts the load, and 2π·1e16·1e300 ≈ 6.3e316 is past the largest double of about 1.8e308. The
// ends need a resistance above zero: a purely reactive source has no finite available power to
// refer to, and a reactive load takes none up.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkSweepNoPoint,
    ::testing::Values(
        NoPointCase{"zero_frequency", kPiLowpass, 0.0}, NoPointCase{"negative_frequency", kPiLowpass, -1e6},
        NoPointCase{"nan_frequency", kPiLowpass, kNaN}, NoPointCase{"infinite_frequency", kPiLowpass, kInf},
        NoPointCase{"capacitor_of_nothing", withPart(kPiLowpass, 0, part("C1", Shunt, C, 0.0)), 1e7},
        NoPointCase{"negative_value", withPart(kPiLowpass, 1, part("L1", Series, L, -1e-6)), 1e7},
        NoPointCase{"nan_value", withPart(kPiLowpass, 1, part("L1", Series, L, kNaN)), 1e7},
        NoPointCase{"shorting_shunt_inductor", withPart(kPiLowpass, 2, part("L2", Shunt, L, 0.0)), 1e7},
        NoPointCase{"shorting_parallel_loss",
                    withPart(kPiLowpass, 0, part("C1", Shunt, C, 79.577e-12, LossForm::Parallel, 0.0)), 1e7},
        NoPointCase{"overflowing_reactance", withPart(kPiLowpass, 1, part("L1", Series, L, 1e300)), 1e16},
        NoPointCase{"reactive_source", withEnds(kPiLowpass, {0, 50}, {50, 0}), 1e7},
        NoPointCase{"reactive_load", withEnds(kPiLowpass, {1000, 0}, {0, 50}), 1e7},
        NoPointCase{"negative_load", withEnds(kPiLowpass, {1000, 0}, {-50, 0}), 1e7}),
    [](const auto& info) { return std::string(info.param.name); });

// A point past a part of no impedance: the shunt short leaves nothing for
// the load, a series short of 0 H is a plain wire.
TEST(NetworkSweepNoPoint, SeriesInductorOfNothingIsAWire) {
  const Design wire = withPart(kPiLowpass, 1, part("L1", Series, L, 0.0));
  const Design without{{kPiLowpass.parts[0], kPiLowpass.parts[2]}, {1000, 0}, {50, 0}, 1e7};
  ASSERT_TRUE(network::analyseAt(wire, 1e7));
  // Adding a zero impedance does not change the sum, so the two designs are compared exactly.
  EXPECT_EQ(network::analyseAt(wire, 1e7)->zin, network::analyseAt(without, 1e7)->zin);
}

TEST(NetworkSweepNoPoint, KeepsTheCallersFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  // Stands for a flag the caller already had. It must still be set after calls with and without an
  // answer, and the other two must not join it.
  std::feraiseexcept(FE_OVERFLOW);
  EXPECT_TRUE(network::analyseAt(kPiLowpass, 1e7));
  EXPECT_FALSE(network::analyseAt(kPiLowpass, 0.0));
  EXPECT_FALSE(network::analyseAt(withPart(kPiLowpass, 2, part("L2", Shunt, L, 0.0)), 1e7));
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), FE_OVERFLOW);
  std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(NetworkSweepNoPoint, SweepLeavesOutOnlyThePointsWithoutAnswer) {
  // 0.0, NaN and −5.0 drop out and the good frequencies move up in their order, so a point is
  // matched to its frequency by f, not by index.
  const std::vector<SweepPoint> points = network::sweep(kPiLowpass, {0.0, 1e6, kNaN, 2e6, -5.0});
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[0].f, 1e6);
  EXPECT_EQ(points[1].f, 2e6);
}

TEST(NetworkPartImpedance, KindsAndLossForms) {
  const double f = 1e6, w = 2 * M_PI * f;
  struct Row {
    Part part;
    Complex expected;
  };
  const double X = w * 1e-6;
  // No loss can be written three ways with the same result: no form, a parallel resistance of
  // infinity or a series one of 0 Ω. 100 Ω across j6.283 Ω comes to about 0.393 + j6.259 Ω. A coil
  // of 0 H stays at zero even with 10 Ω across it, where the reciprocal formula would divide by
  // zero.
  const Row rows[] = {
      {part("L", Series, L, 1e-6), {0, X}},
      {part("C", Series, C, 1e-9), {0, -1 / (w * 1e-9)}},
      {part("L", Series, L, 1e-6, LossForm::Series, 2.5), {2.5, X}},
      {part("L", Series, L, 1e-6, LossForm::Parallel, 100), 1.0 / (1.0 / 100.0 + 1.0 / Complex(0, X))},
      {part("L", Series, L, 1e-6, LossForm::Parallel, kInf), {0, X}},
      {part("L", Series, L, 1e-6, LossForm::Series, 0.0), {0, X}},
      {part("L", Series, L, 0.0), {0, 0}},
      {part("L", Series, L, 0.0, LossForm::Parallel, 10), {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.part.value << " form " << static_cast<int>(row.part.lossForm));
    const std::optional<Complex> Z = network::partImpedance(row.part, f);
    ASSERT_TRUE(Z);
    EXPECT_PRED2(nearComplex, *Z, row.expected);
  }
  EXPECT_FALSE(network::partImpedance(part("C", Series, C, 1e-9), 0.0));
  EXPECT_FALSE(network::partImpedance(part("C", Series, C, 0.0), f));
}

struct FrequencyCase {
  const char* name;
  double start, stop;
  int count;
  SweepScale scale;
};
void PrintTo(const FrequencyCase& c, std::ostream* out) { *out << c.name; }

class SweepFrequencies : public ::testing::TestWithParam<FrequencyCase> {};

TEST_P(SweepFrequencies, BothEndsExactlyAndEvenlySpaced) {
  const FrequencyCase& c = GetParam();
  const std::vector<double> f = network::sweepFrequencies(c.start, c.stop, c.count, c.scale);
  ASSERT_EQ(f.size(), static_cast<std::size_t>(c.count));
  // The ends are compared exactly: a way through log and exp could miss them in the last digits.
  EXPECT_EQ(f.front(), c.start);
  EXPECT_EQ(f.back(), c.stop);
  // On the logarithm the constant ratio of a logarithmic sweep becomes a constant difference, so
  // one check serves both scales.
  const auto position = [&](double x) { return c.scale == SweepScale::Linear ? x : std::log(x); };
  // count points enclose count − 1 steps, so count must be at least 2. Seven points from 0 to 3
  // MHz give 0.5 MHz; 401 points from 5 to 20 MHz on the logarithmic scale give ln 4/400 ≈
  // 0.00347.
  const double step = (position(c.stop) - position(c.start)) / (c.count - 1);
  for (std::size_t i = 1; i < f.size(); ++i) {
    ASSERT_LE(f[i - 1], f[i]) << i;
    EXPECT_NEAR(position(f[i]) - position(f[i - 1]), step, 1e-9 * std::fabs(step) + 1e-300) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SweepFrequencies,
                         ::testing::Values(FrequencyCase{"two_points", 5e6, 2e7, 2, SweepScale::Linear},
                                           FrequencyCase{"linear_401", 5e6, 2e7, 401, SweepScale::Linear},
                                           FrequencyCase{"linear_from_zero", 0.0, 3e6, 7, SweepScale::Linear},
                                           FrequencyCase{"linear_awkward_tenths", 0.1, 0.3, 10001, SweepScale::Linear},
                                           FrequencyCase{"log_401", 5e6, 2e7, 401, SweepScale::Logarithmic},
                                           FrequencyCase{"log_whole_range", 1e-16, 1e16, 10001,
                                                         SweepScale::Logarithmic},
                                           FrequencyCase{"log_awkward", 3.3, 4.7, 3, SweepScale::Logarithmic}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SweepFrequenciesRefused, GiveNoFrequencies) {
  // An accepted call comes first, so that the empty results below are due to the refused arguments
  // and not to a function that returns nothing at all.
  EXPECT_EQ(network::sweepFrequencies(1e6, 2e6, 3, SweepScale::Linear), (std::vector<double>{1e6, 1.5e6, 2e6}));
  // Refused are fewer than two points or more than kMaxSweepCount, a stop below the start, ends
  // that are not finite, and a logarithmic start at or below zero, which has no logarithm. A
  // linear sweep may start at 0.
  const struct {
    double start, stop;
    int count;
    SweepScale scale;
  } refused[] = {
      {1e6, 2e6, 1, SweepScale::Linear},        {1e6, 2e6, 0, SweepScale::Linear},
      {1e6, 2e6, -5, SweepScale::Linear},       {1e6, 2e6, network::kMaxSweepCount + 1, SweepScale::Linear},
      {2e6, 1e6, 11, SweepScale::Linear},       {kNaN, 1e6, 11, SweepScale::Linear},
      {1e6, kInf, 11, SweepScale::Linear},      {0.0, 1e6, 11, SweepScale::Logarithmic},
      {-1e6, 1e6, 11, SweepScale::Logarithmic},
  };
  for (const auto& r : refused)
    EXPECT_TRUE(network::sweepFrequencies(r.start, r.stop, r.count, r.scale).empty())
        << r.start << " " << r.stop << " " << r.count;
}

}  // namespace
}  // namespace korvan::test
