/*
 * Checks both directions of the number handling with fixed examples: texts go in through
 * Zahleneingabe and plainNumber, doubles come out through the prefix, exponent and fixed-point
 * writers, and the results are compared with literals. Case tables feed the parameterised tests,
 * so a new example is usually just one more row. Refused input has to raise ConversionError,
 * whereas a number too small for a double reads as 0. In some tests the two directions meet, a
 * written text being parsed again. No test depends on another having run.
 */
#include "engtext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "errors.h"

using namespace korvan;

namespace {

const QChar kComma(',');
const QChar kPoint('.');

// The text is UTF-8 and goes through fromUtf8 before parsing, so that µ and Ω arrive as single
// characters.
struct ParseCase {
  const char* text;
  double expected;
};

class ZahleneingabeAccepts : public ::testing::TestWithParam<ParseCase> {};

// EXPECT_DOUBLE_EQ allows four units in the last place, because a number multiplied by its power
// of ten, such as 0,1 by 1e-9, need not hit the literal exactly.
TEST_P(ZahleneingabeAccepts, GivesValue) {
  const auto& c = GetParam();
  const double value = Zahleneingabe(QString::fromUtf8(c.text), kComma);
  EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
}

// The rows pin down how letters are told apart. An E followed by digits is an exponent (2E3 is
// 2000), a bare E is the prefix exa (2E is 2e18), and an exponent beats a later prefix (1E3k is
// 1000). A prefix between digits does not scale, so 4k7 is 47. Case matters: 3y and 3Y lie 48
// powers of ten apart, and K or U scales nothing. The micro sign and u both mean 1e-6, but the
// Greek mu does not.
INSTANTIATE_TEST_SUITE_P(Texts, ZahleneingabeAccepts,
                         ::testing::Values(ParseCase{"47", 47}, ParseCase{"4,7k", 4700}, ParseCase{" 4,7 kΩ", 4700},
                                           ParseCase{"4,70E+03 Ω", 4700}, ParseCase{"4,70E03 Ω", 4700},
                                           ParseCase{"100,00 Hz", 100}, ParseCase{"1,00 MHz", 1e6},
                                           ParseCase{"10,00 mH", 0.01}, ParseCase{"5 µF", 5e-6}, ParseCase{"5uF", 5e-6},
                                           ParseCase{"5 UF", 5}, ParseCase{"5 μF", 5} /* Greek mu */,
                                           ParseCase{"-12,5 dB", -12.5}, ParseCase{"2E", 2e18}, ParseCase{"2 E5", 2e5},
                                           ParseCase{"1e-3", 0.001}, ParseCase{"1E3k", 1000}, ParseCase{"2E3", 2000},
                                           ParseCase{"2e3", 2000}, ParseCase{"2 E+3", 2000},
                                           ParseCase{"2,00E-03 A", 0.002}, ParseCase{"1,00 EHz", 1e18},
                                           ParseCase{"4k7", 47}, ParseCase{"5 K", 5}, ParseCase{"3y", 3e-24},
                                           ParseCase{"3Y", 3e24}, ParseCase{"\t\n 7 mV", 0.007}, ParseCase{"0E999", 0},
                                           ParseCase{"1E-999", 0}, ParseCase{",5", 0.5}, ParseCase{"0,1 nF", 1e-10}));

class ZahleneingabeRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(ZahleneingabeRefuses, RaisesConversionError) {
  EXPECT_THROW(Zahleneingabe(QString::fromUtf8(GetParam()), kComma), ConversionError) << GetParam();
}

// A text is refused when it has no digits, a second separator or a misplaced sign, an exponent
// without digits, or a value beyond the double range. The run of nines shows that size alone is
// enough, without any exponent. The point in 1.5 fails only because the comma is the separator
// here.
INSTANTIATE_TEST_SUITE_P(Texts, ZahleneingabeRefuses,
                         ::testing::Values("", "k", "1,2,3", "1E+", "1.5", "abc", "+", "-", "--1", "1-2", "E5", "1E999",
                                           "1E-3-4", "1e+",
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "9999999999999999999999999999999999"
                                           "99999999999999999999999Y"));

// The separator is whatever the caller passes in, and the other character is not accepted in its
// place.
TEST(Zahleneingabe, PointLocaleRejectsComma) {
  EXPECT_DOUBLE_EQ(Zahleneingabe("1.5k", kPoint), 1500);
  EXPECT_THROW(Zahleneingabe("1,5", kPoint), ConversionError);
}

TEST(Zahleneingabe, MessagesNameTheConvertedText) {
  try {
    Zahleneingabe("abc", kComma);
    // Without FAIL a call that returns normally would skip the handler and the test would pass.
    FAIL();
  } catch (const ConversionError& e) {
    // The message quotes the part handed to the conversion, not the typed text: abc contributes
    // nothing to the number, so the quotes are empty.
    EXPECT_EQ(e.message(), QStringLiteral("'' ist kein gültiger Gleitkommawert"));
  }
  try {
    Zahleneingabe("1E+", kComma);
    FAIL();
  } catch (const ConversionError& e) {
    // The exponent is converted separately as an integer, hence the other wording and the lone
    // plus sign from 1E+.
    EXPECT_EQ(e.message(), QStringLiteral("'+' ist kein gültiger Integerwert"));
  }
}

TEST(Zahleneingabe, LeavesNoFloatingPointFlags) {
  // The flags are sticky and survive from earlier arithmetic in the thread, so they have to be
  // cleared before the calls under test.
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_THROW(Zahleneingabe("1E999", kComma), ConversionError);
  EXPECT_DOUBLE_EQ(Zahleneingabe("1E-999", kComma), 0.0);
  // Only these three flags are examined; underflow and inexact may remain set, as after 1E-999.
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
}

// Unlike Zahleneingabe, plainNumber knows no prefixes: 1,5k is an error, and so is 1E, which the
// other parser would take as exa. Blanks on either side are accepted.
TEST(PlainNumber, AcceptsExponentRejectsPrefix) {
  EXPECT_DOUBLE_EQ(plainNumber("1,23E+03", kComma), 1230);
  EXPECT_DOUBLE_EQ(plainNumber("  -2,5 ", kComma), -2.5);
  EXPECT_DOUBLE_EQ(plainNumber("1e-400", kComma), 0.0);
  EXPECT_THROW(plainNumber("1,5k", kComma), ConversionError);
  EXPECT_THROW(plainNumber("1e400", kComma), ConversionError);
  EXPECT_THROW(plainNumber("+-1", kComma), ConversionError);
  EXPECT_THROW(plainNumber("1E", kComma), ConversionError);
}

// The exponent decides overflow against underflow by its value, however
// many leading zeros it is written with.
TEST(PlainNumber, DecidesRangeFromTheWholeExponent) {
  const QString manyZeros(400, QLatin1Char('0'));
  EXPECT_THROW(plainNumber("1" + manyZeros + "e-0000010", kComma), ConversionError);  // 1e390
  EXPECT_EQ(plainNumber("0," + manyZeros + "1e+0000010", kComma), 0.0);               // 1e-391
  // The digits alone are 1e-401, which a double cannot hold, and the exponent 400 lifts them to
  // 0,1. Converting the digits first and scaling afterwards would give 0.
  EXPECT_EQ(plainNumber("0," + manyZeros + "1e+0000000000000000000000000000400", kComma), 1e-1);
  EXPECT_EQ(plainNumber("1e+0000000308", kComma), 1e308);
  EXPECT_EQ(plainNumber("-25e-00000000000000000000000001", kComma), -2.5);
  EXPECT_THROW(plainNumber("1e+00000000000000000000000400", kComma), ConversionError);
  EXPECT_EQ(plainNumber("1e-00000000000000000000000400", kComma), 0.0);
  // This exponent does not fit any usual integer type, yet its sign still has to decide between an
  // error and 0, and zero digits stay 0 whatever the exponent.
  EXPECT_THROW(plainNumber("1e99999999999999999999999999999", kComma), ConversionError);
  EXPECT_EQ(plainNumber("1e-99999999999999999999999999999", kComma), 0.0);
  EXPECT_EQ(plainNumber("0e99999999999999999999999999999", kComma), 0.0);
}

// Texts at both ends of the double range as the displays write them; beyond
// the rounding of the largest double a text stays a conversion error.
TEST(Zahleneingabe, ReadsTheEndsOfTheRange) {
  const double largest = DBL_MAX, smallest = std::numeric_limits<double>::denorm_min();
  // Rounding DBL_MAX, about 1.79769e308, to few digits gives texts slightly above it, such as
  // 1,798E+308 or 2E+308, and these have to come back as DBL_MAX. The rule follows the value, not
  // the notation, so 179,8E306 and 0,00018E+312 count as well.
  const struct {
    const char* text;
    double expected;
  } cases[] = {{"1,000E-310 \u2126", 1e-310}, {"2,225E-308", 2.225e-308}, {"4,941E-324", smallest},
               {"1,5E-323", 3 * smallest},    {"1,798E+308 V", largest},  {"2E+308", largest},
               {"-1,80E+308", -largest},      {"1,7977E+308", largest},   {"1,797E+308", 1.797e308},
               {"179,8E306", largest},        {"0,00018E+312", largest}};
  for (const auto& c : cases) EXPECT_EQ(Zahleneingabe(QString::fromUtf8(c.text), kComma), c.expected) << c.text;
  // The allowance depends on the digits written: DBL_MAX with two digits is 1,8E+308, so 1,9E+308
  // is refused, and with three it is 1,80E+308, so 1,81E+308 is refused too.
  for (const char* text : {"1,9E+308", "1,81E+308", "1E+309", "1,7976931348623159E+308", "1e400"})
    EXPECT_THROW(Zahleneingabe(text, kComma), ConversionError) << text;
  EXPECT_EQ(plainNumber("1,80E+308", kComma), largest);
  EXPECT_EQ(plainNumber("-2e308", kComma), -largest);
  EXPECT_THROW(plainNumber("1,9e308", kComma), ConversionError);
}

// Typed values keep the arithmetic they always had: the number times the
// power of ten, which puts this decimal tie just above it.
TEST(Zahleneingabe, TypedTieKeepsItsSide) {
  // Two decimals cut 1,585 right before its final 5, so the last digit shows on which side of the
  // tie the parsed value lies; a value just below it would round to 1,58.
  const Display sci{kComma, 2, View::Sci};
  EXPECT_EQ(technischeNotation(Zahleneingabe("1585e-27", kComma), sci), QStringLiteral("1,59E-24"));
}

// In the top prefix row the text shows more digits than a double holds; it
// must still read back to the very value that was written.
TEST(Zahleneingabe, TopRowTextsReadBackExactly) {
  // View 1 is left out because it keeps only four digits. In the other two 8.892e39 is scaled by
  // 1e24 and shows sixteen digits before the comma and three after it.
  for (int view : {0, 2})
    for (double value : {8.8920693442018544e+39, -8.3625593363173432e+36, 1.5e39, 9.999999999999999e41}) {
      const QString text = displayText(value, kOhm, Display{kComma, 3, viewOfIndex(view)});
      EXPECT_EQ(Zahleneingabe(text, kComma), value) << text.toStdString();
    }
}

// The view is an index: 0 for prefixes, 1 for a plain exponent, 2 for exponents in steps of three.
struct FormatCase {
  double value;
  int decimals;
  int view;
  const char* expected;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, Zahlenausgabe_or_technischeNotation) {
  const auto& c = GetParam();
  const Display display{kComma, c.decimals, viewOfIndex(c.view)};
  const QString text = c.view == 0 ? Zahlenausgabe(c.value, display) : technischeNotation(c.value, display);
  EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.value;
}

// Prefix texts end in a blank plus the prefix, if there is one, ready for the unit. The prefix is
// chosen before rounding, so 999.999 becomes 1000,00 and not 1,00 k, whereas the Sci view carries
// 9.9999e5 over to 1,00E+06.
INSTANTIATE_TEST_SUITE_P(
    Values, Formatting,
    ::testing::Values(
        FormatCase{0, 2, 0, "0,00 "}, FormatCase{4700, 2, 0, "4,70 k"}, FormatCase{-0.0047, 2, 0, "-4,70 m"},
        FormatCase{1, 2, 0, "1,00 "}, FormatCase{999.999, 2, 0, "1000,00 "}, FormatCase{1e-30, 2, 0, "0,00 y"},
        FormatCase{5e30, 2, 0, "5000000,00 Y"}, FormatCase{4700, 3, 0, "4,700 k"}, FormatCase{1e-6, 2, 0, "1,00 µ"},
        FormatCase{2.5e-6, 1, 0, "2,5 µ"}, FormatCase{4700, 2, 1, "4,70E+03"}, FormatCase{4700, 3, 1, "4,700E+03"},
        FormatCase{0.000015, 2, 1, "1,50E-05"}, FormatCase{0, 2, 1, "0,00E+00"}, FormatCase{-4.7e-6, 2, 1, "-4,70E-06"},
        FormatCase{4700, 2, 2, "4,70E03"}, FormatCase{0.0047, 2, 2, "4,70E-03"}, FormatCase{-50, 2, 2, "-50,00E00"},
        FormatCase{0, 2, 2, "0,00E00"}, FormatCase{1e-30, 2, 2, "0,00E00"}, FormatCase{-0.0047, 2, 2, "-4,70E-03"},
        FormatCase{9.9999e5, 2, 1, "1,00E+06"}, FormatCase{1e300, 1, 1, "1,0E+300"},
        // From 1e42 on the scaled value would need an exponent of its own.
        FormatCase{1e42, 3, 0, "1,000E+42 "}, FormatCase{-2.5e50, 1, 0, "-2,5E+50 "},
        FormatCase{DBL_MAX, 2, 0, "1,80E+308 "}, FormatCase{1e42, 3, 2, "1,000E+42"},
        FormatCase{-2.5e50, 1, 2, "-2,5E+50"}, FormatCase{DBL_MAX, 3, 2, "1,798E+308"},
        FormatCase{1.5e39, 2, 0, "1499999999999999,99 Y"}, FormatCase{-1.5e39, 2, 2, "-1499999999999999,99E24"}));

struct FixedCase {
  double value;
  int decimals;
  const char* expected;
};

class FixedNotation : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedNotation, RoundsHalfAwayFromZero) {
  const auto& c = GetParam();
  EXPECT_EQ(fixedNotation(c.value, c.decimals, kComma), QString::fromUtf8(c.expected)) << c.value;
}

// Ties are judged on the stored binary value: 0.125 is exact and goes up to 0,13, while 2.675 is
// stored slightly lower and gives 2,67. A result that rounds to zero loses its minus sign, and
// 1e18 is already written with an exponent.
INSTANTIATE_TEST_SUITE_P(Values, FixedNotation,
                         ::testing::Values(FixedCase{0.125, 2, "0,13"}, FixedCase{1.0625, 3, "1,063"},
                                           FixedCase{2.5, 0, "3"}, FixedCase{-2.5, 0, "-3"},
                                           FixedCase{-0.125, 2, "-0,13"}, FixedCase{0.5, 0, "1"},
                                           FixedCase{1.5, 0, "2"}, FixedCase{2.675, 2, "2,67"} /* just below the tie */,
                                           FixedCase{9.995, 2, "9,99"} /* 9.99499... in binary */,
                                           FixedCase{9.9951, 2, "10,00"}, FixedCase{-0.001, 2, "0,00"},
                                           FixedCase{0, 3, "0,000"}, FixedCase{-3.0103, 2, "-3,01"},
                                           FixedCase{123456789.0, 1, "123456789,0"}, FixedCase{1e18, 2, "1,00E+18"},
                                           FixedCase{-2.5e20, 1, "-2,5E+20"}, FixedCase{0.999999999, 3, "1,000"}));

// The second argument counts significant digits, the third is the least number of exponent digits:
// 500 with three gives E+002, while 1e-300 with two still shows all three. Rounding 9.96 to two
// digits carries into the exponent.
TEST(ExponentNotation, DigitsAndTies) {
  EXPECT_EQ(exponentNotation(1234.5, 3, 2, kComma), QStringLiteral("1,23E+03"));
  EXPECT_EQ(exponentNotation(0.000015, 3, 2, kComma), QStringLiteral("1,50E-05"));
  EXPECT_EQ(exponentNotation(500, 3, 3, kComma), QStringLiteral("5,00E+002"));
  EXPECT_EQ(exponentNotation(0.125, 2, 2, kComma), QStringLiteral("1,3E-01"));
  EXPECT_EQ(exponentNotation(2.5, 1, 2, kComma), QStringLiteral("3E+00"));
  EXPECT_EQ(exponentNotation(9.96, 2, 2, kPoint), QStringLiteral("1.0E+01"));
  EXPECT_EQ(exponentNotation(1e-300, 3, 2, kComma), QStringLiteral("1,00E-300"));
}

TEST(DisplayConvention, UnitAndBlanks) {
  const Display prefix{kComma, 2, View::Prefix}, sci{kComma, 2, View::Sci}, eng{kComma, 2, View::Eng};
  EXPECT_EQ(displayText(4700, kOhm, prefix), QStringLiteral("4,70 k\u2126"));
  EXPECT_EQ(displayText(4700, kOhm, sci), QStringLiteral("4,70E+03 \u2126"));
  EXPECT_EQ(displayText(4700, kOhm, eng), QStringLiteral("4,70E03 \u2126"));
  // The leading blank appears in the Sci view but not in the prefix view.
  EXPECT_EQ(displayTextLeadingBlank(0.2236, "V", sci), QStringLiteral(" 2,24E-01 V"));
  EXPECT_EQ(displayTextLeadingBlank(0.2236, "V", prefix), QStringLiteral("223,60 mV"));
  // The level unit brings its own blank, whereas displayText is given the bare unit.
  EXPECT_EQ(levelText(-3.0103, " dB", prefix), QStringLiteral("-3,01 dB"));
}

TEST(Formatting, RoundTripsThroughZahleneingabe) {
  for (int view = 0; view < 3; ++view) {
    const Display display{kComma, 3, viewOfIndex(view)};
    for (double v : {4700.0, -0.0047, 1e-12, 3.3e9, 0.5}) {
      // The scaled number is at least 1 for these values, so three decimals err by at most 0.0005
      // of it, half the tolerance.
      const double back = Zahleneingabe(displayText(v, "Hz", display), kComma);
      EXPECT_NEAR(back, v, std::fabs(v) * 1e-3) << view << " " << v;
    }
  }
}

// One unit of the prefix Zahlenausgabe writes is shown as "1,000" with that
// prefix, for every prefix from y to Y.
TEST(PrefixUnit, IsOneOfThePrefixZahlenausgabeWrites) {
  const Display display{QLatin1Char(','), 3, View::Prefix};
  // Starting at 3.3 keeps each step well away from the prefix thresholds, where rounding in the
  // repeated multiplication could change the row.
  for (double magnitude = 3.3e-24; magnitude < 1e26; magnitude *= 10.0) {
    const double unit = prefixUnit(magnitude);
    const QString shown = Zahlenausgabe(magnitude, display);
    // The cut keeps the blank, so 3300 yields " k" and its unit 1000 has to read 1,000 k; without
    // a prefix only the blank is left.
    const QString prefix = shown.mid(shown.lastIndexOf(QLatin1Char(' ')));
    EXPECT_EQ(Zahlenausgabe(unit, display), "1,000" + prefix) << magnitude;
    EXPECT_LE(unit, magnitude);
  }
}

}  // namespace
