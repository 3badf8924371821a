#include "engtext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "errors.h"

using namespace korvan;

namespace {

const QChar kComma(',');
const QChar kPoint('.');

struct ParseCase {
  const char* text;
  double expected;
};

class ZahleneingabeAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ZahleneingabeAccepts, GivesValue) {
  const auto& c = GetParam();
  const double value = Zahleneingabe(QString::fromUtf8(c.text), kComma);
  EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
}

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

TEST(Zahleneingabe, PointLocaleRejectsComma) {
  EXPECT_DOUBLE_EQ(Zahleneingabe("1.5k", kPoint), 1500);
  EXPECT_THROW(Zahleneingabe("1,5", kPoint), ConversionError);
}

TEST(Zahleneingabe, MessagesNameTheConvertedText) {
  try {
    Zahleneingabe("abc", kComma);
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("'' ist kein gültiger Gleitkommawert"));
  }
  try {
    Zahleneingabe("1E+", kComma);
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.message(), QStringLiteral("'+' ist kein gültiger Integerwert"));
  }
}

TEST(Zahleneingabe, LeavesNoFloatingPointFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_THROW(Zahleneingabe("1E999", kComma), ConversionError);
  EXPECT_DOUBLE_EQ(Zahleneingabe("1E-999", kComma), 0.0);
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
}

TEST(PlainNumber, AcceptsExponentRejectsPrefix) {
  EXPECT_DOUBLE_EQ(plainNumber("1,23E+03", kComma), 1230);
  EXPECT_DOUBLE_EQ(plainNumber("  -2,5 ", kComma), -2.5);
  EXPECT_DOUBLE_EQ(plainNumber("1e-400", kComma), 0.0);
  EXPECT_THROW(plainNumber("1,5k", kComma), ConversionError);
  EXPECT_THROW(plainNumber("1e400", kComma), ConversionError);
  EXPECT_THROW(plainNumber("+-1", kComma), ConversionError);
  EXPECT_THROW(plainNumber("1E", kComma), ConversionError);
}

struct FormatCase {
  double value;
  int decimals;
  int view;
  const char* expected;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, Zahlenausgabe_or_technischeNotation) {
  const auto& c = GetParam();
  const Display display{kComma, c.decimals, c.view};
  const QString text = c.view == 0 ? Zahlenausgabe(c.value, display) : technischeNotation(c.value, display);
  EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Values, Formatting,
                         ::testing::Values(FormatCase{0, 2, 0, "0,00 "}, FormatCase{4700, 2, 0, "4,70 k"},
                                           FormatCase{-0.0047, 2, 0, "-4,70 m"}, FormatCase{1, 2, 0, "1,00 "},
                                           FormatCase{999.999, 2, 0, "1000,00 "}, FormatCase{1e-30, 2, 0, "0,00 y"},
                                           FormatCase{5e30, 2, 0, "5000000,00 Y"}, FormatCase{4700, 3, 0, "4,700 k"},
                                           FormatCase{1e-6, 2, 0, "1,00 µ"}, FormatCase{2.5e-6, 1, 0, "2,5 µ"},
                                           FormatCase{4700, 2, 1, "4,70E+03"}, FormatCase{4700, 3, 1, "4,700E+03"},
                                           FormatCase{0.000015, 2, 1, "1,50E-05"}, FormatCase{0, 2, 1, "0,00E+00"},
                                           FormatCase{-4.7e-6, 2, 1, "-4,70E-06"}, FormatCase{4700, 2, 2, "4,70E03"},
                                           FormatCase{0.0047, 2, 2, "4,70E-03"}, FormatCase{-50, 2, 2, "-50,00E00"},
                                           FormatCase{0, 2, 2, "0,00E00"}, FormatCase{1e-30, 2, 2, "0,00E00"},
                                           FormatCase{-0.0047, 2, 2, "-4,70E-03"},
                                           FormatCase{9.9999e5, 2, 1, "1,00E+06"},
                                           FormatCase{1e300, 1, 1, "1,0E+300"}));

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
  const Display prefix{kComma, 2, 0}, sci{kComma, 2, 1}, eng{kComma, 2, 2};
  EXPECT_EQ(displayText(4700, kOhm, prefix), QStringLiteral("4,70 k\u2126"));
  EXPECT_EQ(displayText(4700, kOhm, sci), QStringLiteral("4,70E+03 \u2126"));
  EXPECT_EQ(displayText(4700, kOhm, eng), QStringLiteral("4,70E03 \u2126"));
  EXPECT_EQ(displayTextLeadingBlank(0.2236, "V", sci), QStringLiteral(" 2,24E-01 V"));
  EXPECT_EQ(displayTextLeadingBlank(0.2236, "V", prefix), QStringLiteral("223,60 mV"));
  EXPECT_EQ(levelText(-3.0103, " dB", prefix), QStringLiteral("-3,01 dB"));
}

TEST(Formatting, RoundTripsThroughZahleneingabe) {
  for (int view = 0; view < 3; ++view) {
    const Display display{kComma, 3, view};
    for (double v : {4700.0, -0.0047, 1e-12, 3.3e9, 0.5}) {
      const double back = Zahleneingabe(displayText(v, "Hz", display), kComma);
      EXPECT_NEAR(back, v, std::fabs(v) * 1e-3) << view << " " << v;
    }
  }
}

}  // namespace
