// The E series against the lists IEC 60063 publishes, and the snapping of
// values to them: every standard value snaps to itself in every decade,
// the geometric middle between neighbours decides, decade edges, values
// without a standard neighbour, and a design snapped part by part.

#include "standard_values.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace korvan::test {
namespace {

using network::StandardSeries;

// Rows are kept as text because the number of printed digits matters: "1.0" becomes 10 and "1.00"
// becomes 100, the two scales the mantissa tables are compared on.
struct PublishedList {
  StandardSeries series;
  const char* values;  // one decade, as printed in the standard
};

// The row order must match the counts array in AreThePublishedLists, which is read by the same
// index. Inside a row split over several literals, each piece but the last ends in a space;
// without it "2.49" and "2.61" would run together into one value.
const PublishedList kPublished[] = {
    {StandardSeries::E6, "1.0 1.5 2.2 3.3 4.7 6.8"},
    {StandardSeries::E12, "1.0 1.2 1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2"},
    {StandardSeries::E24,
     "1.0 1.1 1.2 1.3 1.5 1.6 1.8 2.0 2.2 2.4 2.7 3.0 3.3 3.6 3.9 4.3 4.7 5.1 5.6 6.2 6.8 7.5 8.2 9.1"},
    {StandardSeries::E48,
     "1.00 1.05 1.10 1.15 1.21 1.27 1.33 1.40 1.47 1.54 1.62 1.69 1.78 1.87 1.96 2.05 2.15 2.26 2.37 2.49 "
     "2.61 2.74 2.87 3.01 3.16 3.32 3.48 3.65 3.83 4.02 4.22 4.42 4.64 4.87 5.11 5.36 5.62 5.90 6.19 6.49 "
     "6.81 7.15 7.50 7.87 8.25 8.66 9.09 9.53"},
    {StandardSeries::E96,
     "1.00 1.02 1.05 1.07 1.10 1.13 1.15 1.18 1.21 1.24 1.27 1.30 1.33 1.37 1.40 1.43 1.47 1.50 1.54 1.58 "
     "1.62 1.65 1.69 1.74 1.78 1.82 1.87 1.91 1.96 2.00 2.05 2.10 2.15 2.21 2.26 2.32 2.37 2.43 2.49 2.55 "
     "2.61 2.67 2.74 2.80 2.87 2.94 3.01 3.09 3.16 3.24 3.32 3.40 3.48 3.57 3.65 3.74 3.83 3.92 4.02 4.12 "
     "4.22 4.32 4.42 4.53 4.64 4.75 4.87 4.99 5.11 5.23 5.36 5.49 5.62 5.76 5.90 6.04 6.19 6.34 6.49 6.65 "
     "6.81 6.98 7.15 7.32 7.50 7.68 7.87 8.06 8.25 8.45 8.66 8.87 9.09 9.31 9.53 9.76"},
};

// The published values as the digits they are printed with: "4.7" is 47.
std::vector<int> publishedDigits(const char* values) {
  std::vector<int> digits;
  // The element is copied first because remove() changes the string in place. Text that is no
  // number becomes 0, so a stray double space in a row shows up as an extra 0 in the comparison.
  for (const QString& value : QString(values).split(' ')) digits.push_back(QString(value).remove('.').toInt());
  return digits;
}

// "4.7" read as a decimal literal times 10^exponent: the double a user means.
double literal(int digits, int exponent) { return std::stod(std::to_string(digits) + "e" + std::to_string(exponent)); }

TEST(StandardSeriesTables, AreThePublishedLists) {
  // The lengths are stated separately so that a value missing from both the table and the printed
  // row is still noticed.
  const std::size_t counts[] = {6, 12, 24, 48, 96};
  for (std::size_t i = 0; i < std::size(kPublished); ++i) {
    const PublishedList& list = kPublished[i];
    SCOPED_TRACE(list.values);
    const std::span<const int> table = network::seriesMantissas(list.series);
    const std::vector<int> published = publishedDigits(list.values);
    EXPECT_EQ(published.size(), counts[i]);
    // std::span has no equality operator, hence the copy into a vector.
    EXPECT_EQ(std::vector<int>(table.begin(), table.end()), published);
    // Strictly rising also rules out duplicates.
    for (std::size_t k = 1; k < table.size(); ++k) EXPECT_LT(table[k - 1], table[k]);
    // The mantissas are integers on two scales: E6 to E24 start at 10, E48 and E96 at 100. So 4.7
    // is 47 in E24, while 4.64 is 464 in E48.
    EXPECT_EQ(table.front() * 10, table.size() >= 48 ? 1000 : 100) << "one decade from 1.0";
  }
  EXPECT_TRUE(network::seriesMantissas(StandardSeries::None).empty());
}

// Each series is every second value of the next finer one, and E48 and E96
// follow the geometric formula; E24 keeps its historical values instead.
TEST(StandardSeriesTables, NestAndFollowTheFormulaWhereTheStandardDoes) {
  // E24 to E48 is left out because the nesting breaks there: the third E24 value is 1.2, but the
  // fifth of E48 is 1.21, and the two tables differ in scale as well.
  const std::pair<StandardSeries, StandardSeries> nested[] = {{StandardSeries::E6, StandardSeries::E12},
                                                              {StandardSeries::E12, StandardSeries::E24},
                                                              {StandardSeries::E48, StandardSeries::E96}};
  for (const auto& [coarse, fine] : nested) {
    const auto c = network::seriesMantissas(coarse);
    const auto f = network::seriesMantissas(fine);
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(c[i], f[2 * i]);
  }
  for (const StandardSeries series : {StandardSeries::E48, StandardSeries::E96}) {
    const auto table = network::seriesMantissas(series);
    const double n = static_cast<double>(table.size());
    // The division is in floating point because n is a double. For E48 and i = 1, 100 * 10^(1/48)
    // is 104.9, which rounds to 105.
    for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i], std::lround(100 * std::pow(10.0, i / n)));
  }
  std::vector<int> historical;
  const auto e24 = network::seriesMantissas(StandardSeries::E24);
  for (std::size_t i = 0; i < e24.size(); ++i)
    if (e24[i] != std::lround(10 * std::pow(10.0, i / 24.0))) historical.push_back(e24[i]);
  // These are the E24 values the formula misses, in table order. At index 10 it gives 26.1,
  // rounded 26, where the table has 27; at index 22 it gives 82.5, rounded 83, against 82.
  EXPECT_EQ(historical, (std::vector<int>{27, 30, 33, 36, 39, 43, 47, 82}));
}

// None is absent because it has no values to snap to; the tests that need it name it themselves.
constexpr StandardSeries kAllSeries[] = {StandardSeries::E6, StandardSeries::E12, StandardSeries::E24,
                                         StandardSeries::E48, StandardSeries::E96};

TEST(StandardValueSnapping, EveryStandardValueIsItsOwnNearest) {
  for (const StandardSeries series : kAllSeries) {
    for (const int digits : network::seriesMantissas(series)) {
      for (int exponent = -18; exponent <= 9; ++exponent) {
        const double value = literal(digits, exponent);
        const network::StandardValue snapped = network::nearestStandardValue(value, series);
        ASSERT_TRUE(snapped.snapped) << value;
        // The comparison is exact on purpose: the result must be the same double as the parsed
        // decimal. A mantissa multiplied by an inexact power of ten can differ from it in the last
        // bit.
        ASSERT_EQ(snapped.value, value) << digits << "e" << exponent;
      }
    }
  }
}

// Just below the geometric middle of two neighbours the lower one is
// nearest, just above it the upper one, the last value of a decade and the
// first of the next included.
TEST(StandardValueSnapping, TheGeometricMiddleDecides) {
  for (const StandardSeries series : kAllSeries) {
    const auto table = network::seriesMantissas(series);
    for (const int exponent : {-13, -7, 0, 3}) {
      for (std::size_t i = 0; i < table.size(); ++i) {
        const double lower = literal(table[i], exponent);
        // The last value's upper neighbour is the first of the next decade. For E6 at exponent 0
        // that is 68 and 10e1 = 100, with the middle at 82.46.
        const double upper = i + 1 < table.size() ? literal(table[i + 1], exponent) : literal(table[0], exponent + 1);
        const double middle = std::sqrt(lower * upper);
        // The relative margin of 1e-9 is far above the rounding error of the product and the
        // square root, so the side of the middle is certain.
        EXPECT_EQ(network::nearestStandardValue(middle * (1 - 1e-9), series).value, lower) << lower;
        EXPECT_EQ(network::nearestStandardValue(middle * (1 + 1e-9), series).value, upper) << upper;
      }
    }
  }
}

TEST(StandardValueSnapping, DecadeEdgesAndDesignValues) {
  // Several rows sit close to a middle. In E96 the middle of 9.76 and 10 is 9.879, so 9.87 goes
  // down and 9.88 up. In E12 109.83 lies above the geometric middle 109.54 but below the
  // arithmetic 110, so only the geometric rule gives 120. For DBL_MAX, about 1.798e308, the next
  // E6 value 2.2e308 is not representable, and 1.5e308 is expected.
  const struct {
    double ideal;
    StandardSeries series;
    double expected;
  } rows[] = {
      {9.9, StandardSeries::E96, 10.0},           {9.87, StandardSeries::E96, 9.76},
      {9.88, StandardSeries::E96, 10.0},          {0.099999999, StandardSeries::E12, 0.1},
      {999.9, StandardSeries::E24, 1000.0},       {1000.0, StandardSeries::E6, 1000.0},
      {1.0000001e-9, StandardSeries::E6, 1e-9},   {8.5e-12, StandardSeries::E6, 10e-12},
      {109.83e-12, StandardSeries::E12, 120e-12}, {2.5809e-6, StandardSeries::E6, 2.2e-6},
      {74.59e-12, StandardSeries::E24, 75e-12},   {3.396e-6, StandardSeries::E48, 3.32e-6},
      {174.35e-12, StandardSeries::E96, 174e-12}, {DBL_MAX, StandardSeries::E6, 1.5e308},
  };
  for (const auto& row : rows) {
    const network::StandardValue snapped = network::nearestStandardValue(row.ideal, row.series);
    EXPECT_TRUE(snapped.snapped) << row.ideal;
    EXPECT_EQ(snapped.value, row.expected) << row.ideal;
  }
}

TEST(StandardValueSnapping, ValuesWithoutAStandardNeighbourKeepTheirIdealValue) {
  // 1e-310 and denorm_min are positive and finite but subnormal, and they too are expected to stay
  // unsnapped.
  const double kept[] = {0.0,
                         -0.0,
                         -4.7e-9,
                         std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(),
                         1e-310,
                         std::numeric_limits<double>::denorm_min()};
  // Floating-point flags are sticky, so earlier ones are cleared to make the check after the loop
  // speak for these calls alone.
  std::feclearexcept(FE_ALL_EXCEPT);
  for (const StandardSeries series : kAllSeries) {
    for (const double value : kept) {
      const network::StandardValue snapped = network::nearestStandardValue(value, series);
      EXPECT_FALSE(snapped.snapped) << value;
      EXPECT_EQ(snapped.value, value);
    }
    // NaN compares unequal even to itself, so it cannot join the list above and needs isnan.
    const network::StandardValue nan = network::nearestStandardValue(std::nan(""), series);
    EXPECT_FALSE(nan.snapped);
    EXPECT_TRUE(std::isnan(nan.value));
  }
  // Taking the logarithm of zero or of a negative number would raise one of these flags, so such
  // inputs have to be sorted out before any such step. Underflow and inexact are not checked.
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
  const network::StandardValue none = network::nearestStandardValue(4.6e-9, StandardSeries::None);
  EXPECT_FALSE(none.snapped);
  EXPECT_EQ(none.value, 4.6e-9);
}

// Each part at its standard value with the quality it had; a part that
// cannot snap is kept and listed; the ends of the design stay.
TEST(StandardValueSnapping, DesignPartByPart) {
  using network::LossForm;
  using network::PartKind;
  using network::Placement;
  // The value 0 of C2 has no standard neighbour and provides the part that is kept. L1 and C1
  // carry one loss form each, since the two scale in opposite directions.
  const network::Design design{{{"L1", Placement::Shunt, PartKind::Inductor, 2.5809e-6, LossForm::Series, 1.6216},
                                {"C1", Placement::Series, PartKind::Capacitor, 109.83e-12, LossForm::Parallel, 5e4},
                                {"C2", Placement::Shunt, PartKind::Capacitor, 0.0}},
                               {470, -100},
                               {50, 20},
                               1e7,
                               true};
  const network::SnappedDesign snapped = network::snapToSeries(design, StandardSeries::E12);
  ASSERT_EQ(snapped.design.parts.size(), 3u);
  // The flags run parallel to the parts, by index.
  EXPECT_EQ(snapped.kept, (std::vector<bool>{false, false, true}));
  const network::Part& L1 = snapped.design.parts[0];
  const network::Part& C1 = snapped.design.parts[1];
  EXPECT_EQ(L1.value, 2.7e-6);
  // A series loss has Q = wL/R, so R must grow with L to hold Q: 1.6216 becomes about 1.696.
  EXPECT_DOUBLE_EQ(L1.lossOhm, 1.6216 * 2.7e-6 / 2.5809e-6);
  EXPECT_EQ(L1.lossForm, LossForm::Series);
  EXPECT_EQ(C1.value, 120e-12);
  // A parallel loss has Q = wCR, so R must shrink as C grows: 5e4 becomes about 45762.
  EXPECT_DOUBLE_EQ(C1.lossOhm, 5e4 * 109.83e-12 / 120e-12);
  EXPECT_EQ(snapped.design.parts[2].value, 0.0);
  EXPECT_EQ(snapped.design.parts[2].name, "C2");
  EXPECT_EQ(snapped.design.source, design.source);
  EXPECT_EQ(snapped.design.load, design.load);
  EXPECT_EQ(snapped.design.f0, design.f0);
  EXPECT_TRUE(snapped.design.balanced);

  const network::SnappedDesign unchanged = network::snapToSeries(design, StandardSeries::None);
  // Without a series nothing counts as kept, not even C2 with its 0: the flag marks a part that
  // failed to snap, not one that merely stayed the same.
  EXPECT_EQ(unchanged.kept, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(unchanged.design.parts[0].value, 2.5809e-6);
  EXPECT_EQ(unchanged.design.parts[0].lossOhm, 1.6216);
}

TEST(StandardValueSnapping, DeviationInPercent) {
  // The ideal value comes first and is the reference; a larger standard value gives a positive
  // result, here about 4.61.
  EXPECT_DOUBLE_EQ(network::deviationPercent(2.5809e-6, 2.7e-6), (2.7 / 2.5809 - 1) * 100);
  // The plain quotient would be 0/0, a NaN, which would fail this comparison.
  EXPECT_EQ(network::deviationPercent(0.0, 0.0), 0.0);
  EXPECT_EQ(network::deviationPercent(4.7e-9, 4.7e-9), 0.0);
}

}  // namespace
}  // namespace korvan::test
