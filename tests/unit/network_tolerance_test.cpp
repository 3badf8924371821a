// The tolerance corners of a design: every combination of parts at −tol
// and +tol with their quality kept, and the worst match at f0 and the band
// over a sweep checked against the corners built and solved by the test.

#include "network_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "network_circuit.h"

namespace korvan::test {
namespace {

using network::Design;
using network::LossForm;
using network::Part;
using network::PartKind;
using network::Placement;

// The Pi low-pass of the page's worked example, its inductor lossy.
const Design kPi{{{"C1", Placement::Shunt, PartKind::Capacitor, 79.577e-12},
                  {"L1", Placement::Series, PartKind::Inductor, 3.396e-6, LossForm::Series, 2.1338},
                  {"C2", Placement::Shunt, PartKind::Capacitor, 174.35e-12, LossForm::Parallel, 3e4}},
                 {1000, -50},
                 {50, 20},
                 1e7};

// The part at value·factor, its loss resistance following its reactance.
Part scaled(const Part& part, double factor) {
  Part corner = part;
  corner.value *= factor;
  // The quality stays when the resistance moves with the reactance, which grows with L but falls
  // with C: at a factor of 1.1 the 2.1338 Ω of L1 become about 2.347 Ω and the 30 kΩ across C2
  // about 27.3 kΩ.
  corner.lossOhm = part.kind == PartKind::Inductor ? part.lossOhm * factor : part.lossOhm / factor;
  return corner;
}

TEST(ToleranceCorners, EveryCombinationOnce) {
  const std::vector<Design> corners = network::toleranceCorners(kPi, 5);
  ASSERT_EQ(corners.size(), 8u);
  // Equal combinations collapse in the set, so eight entries from eight corners mean all 2³
  // combinations without a repeat.
  std::set<std::vector<double>> seen;
  for (const Design& corner : corners) {
    std::vector<double> factors;
    for (std::size_t i = 0; i < 3; ++i) {
      const double factor = corner.parts[i].value / kPi.parts[i].value;
      EXPECT_TRUE(std::fabs(factor - 0.95) < 1e-15 || std::fabs(factor - 1.05) < 1e-15) << factor;
      EXPECT_DOUBLE_EQ(corner.parts[i].lossOhm, scaled(kPi.parts[i], factor).lossOhm);
      EXPECT_EQ(corner.parts[i].name, kPi.parts[i].name);
      // The factor was recovered by division and carries rounding. Snapping it to one of two
      // constants keeps a single combination from entering the set as two.
      factors.push_back(factor > 1 ? 1.05 : 0.95);
    }
    EXPECT_EQ(corner.source, kPi.source);
    EXPECT_EQ(corner.load, kPi.load);
    seen.insert(factors);
  }
  EXPECT_EQ(seen.size(), 8u);
}

TEST(ToleranceCorners, RangeOfTheTolerance) {
  for (const Design& corner : network::toleranceCorners(kPi, 50))
    for (std::size_t i = 0; i < 3; ++i) {
      const double factor = corner.parts[i].value / kPi.parts[i].value;
      EXPECT_TRUE(std::fabs(factor - 0.5) < 1e-15 || std::fabs(factor - 1.5) < 1e-15) << factor;
      EXPECT_GT(corner.parts[i].value, 0.0);
    }
  for (const Design& corner : network::toleranceCorners(kPi, 0))
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(corner.parts[i].value, kPi.parts[i].value);
  // Two values just past the ends of the accepted range from 0 to 50 %, and two that are not
  // finite. A refusal shows as no corners and as an analysis without values.
  const double refused[] = {-0.001, 50.001, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  for (const double tolerance : refused) {
    EXPECT_TRUE(network::toleranceCorners(kPi, tolerance).empty()) << tolerance;
    const network::ToleranceAnalysis analysis = network::analyseTolerance(kPi, tolerance, {1e7});
    EXPECT_FALSE(analysis.worstSwr);
    EXPECT_TRUE(analysis.band.empty());
  }
  // n parts have 2ⁿ corners, so the number of parts is capped. One part more than the cap is
  // refused, while a design without parts has 2⁰ = 1 corner.
  Design long_ = kPi;
  long_.parts.resize(network::kMaxCornerParts + 1, kPi.parts[1]);
  EXPECT_TRUE(network::toleranceCorners(long_, 5).empty());
  EXPECT_EQ(network::toleranceCorners(Design{{}, {50, 0}, {50, 0}, 1e6}, 5).size(), 1u);
}

// The test's own corners, solved as circuits: the highest SWR and TL at f0,
// and at each frequency the lowest and highest of every quantity.
TEST(ToleranceAnalysis, AgreesWithTheCornersSolvedDirectly) {
  const double tolerance = 10;
  // The geometric centre of the sweep is √(5 MHz·20 MHz) = 10 MHz, which is f0.
  const std::vector<double> frequencies = network::sweepFrequencies(5e6, 2e7, 61, network::SweepScale::Logarithmic);
  const network::ToleranceAnalysis analysis = network::analyseTolerance(kPi, tolerance, frequencies);
  ASSERT_EQ(analysis.band.size(), frequencies.size());

  std::vector<Design> corners;
  for (const double f1 : {0.9, 1.1})
    for (const double f2 : {0.9, 1.1})
      for (const double f3 : {0.9, 1.1})
        corners.push_back({{scaled(kPi.parts[0], f1), scaled(kPi.parts[1], f2), scaled(kPi.parts[2], f3)},
                           kPi.source,
                           kPi.load,
                           kPi.f0});
  const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(b), 1.0); };
  // 0 lies below any SWR. The loss in dB can be close to zero, so its maximum starts far lower.
  double worstSwr = 0, worstTl = -1e300;
  for (const Design& corner : corners) {
    const network::SweepPoint atF0 = circuitPoint(corner, kPi.f0);
    worstSwr = std::max(worstSwr, atF0.swr);
    worstTl = std::max(worstTl, atF0.tlDb);
  }
  ASSERT_TRUE(analysis.worstSwr && analysis.worstTlDb);
  EXPECT_PRED2(near, *analysis.worstSwr, worstSwr);
  EXPECT_PRED2(near, *analysis.worstTlDb, worstTl);
  // Guards the test itself: if the corners hardly disturbed the match, the agreement above would
  // prove little.
  EXPECT_GT(worstSwr, 1.2) << "10 % must show at f0";

  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const network::ToleranceBand& band = analysis.band[i];
    EXPECT_EQ(band.f, frequencies[i]);
    // Each spread starts inside out, so the first corner sets both its min and its max.
    network::Spread swr{1e300, -1e300}, rl = swr, tl = swr, zin = swr;
    const auto widen = [](network::Spread& s, double v) {
      s.min = std::min(s.min, v);
      s.max = std::max(s.max, v);
    };
    for (const Design& corner : corners) {
      const network::SweepPoint point = circuitPoint(corner, frequencies[i]);
      widen(swr, point.swr);
      widen(rl, point.rlDb);
      widen(tl, point.tlDb);
      widen(zin, std::abs(point.zin));
    }
    SCOPED_TRACE(frequencies[i]);
    for (const auto& [got, expected] :
         {std::pair{band.swr, swr}, {band.rlDb, rl}, {band.tlDb, tl}, {band.zinAbs, zin}}) {
      EXPECT_PRED2(near, got.min, expected.min);
      EXPECT_PRED2(near, got.max, expected.max);
    }
  }
}

TEST(ToleranceAnalysis, FrequenciesWithoutAnswerHaveNoBand) {
  // 0.0 and −1.0 drop out, but 2e7 given twice yields two entries: repeated frequencies are kept,
  // and an index into band need not be the index into the list.
  const network::ToleranceAnalysis analysis = network::analyseTolerance(kPi, 5, {0.0, 1e7, -1.0, 2e7, 2e7});
  ASSERT_EQ(analysis.band.size(), 3u);
  EXPECT_EQ(analysis.band[0].f, 1e7);
  EXPECT_EQ(analysis.band[1].f, 2e7);
  EXPECT_EQ(analysis.band[2].f, 2e7);

  // A source without resistance has no finite available power, so no corner has an answer, at f0
  // or elsewhere, and the worst values stay empty.
  Design reactiveSource = kPi;
  reactiveSource.source = {0, 50};
  const network::ToleranceAnalysis none = network::analyseTolerance(reactiveSource, 5, {1e7});
  EXPECT_FALSE(none.worstSwr);
  EXPECT_FALSE(none.worstTlDb);
  EXPECT_TRUE(none.band.empty());
}

}  // namespace
}  // namespace korvan::test
