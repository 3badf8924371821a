// Every text the program writes must read back to its value: written texts
// are parsed again, compared with the value within the last shown digit, and
// written once more. The values cover the whole double range.

#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engtext.h"

using namespace korvan;

namespace {

// The C library's reading of a decimal text, whatever locale the process runs in.
double nearestDouble(const std::string& decimal) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(decimal.c_str(), nullptr, cLocale);
}

void addWithNeighbours(std::vector<double>& values, double value, int steps) {
  double below = value, above = value;
  values.push_back(value);
  for (int i = 0; i < steps; ++i) {
    below = std::nextafter(below, 0.0);
    above = std::nextafter(above, HUGE_VAL);
    values.push_back(below);
    values.push_back(above);
  }
}

// Values where writing and reading go wrong if anywhere: the ends of the
// range, powers of ten (the prefix thresholds among them) and their
// neighbours, decimal and binary ties, the top prefix row, and random doubles
// of every exponent.
std::vector<double> sampleValues() {
  std::mt19937_64 random(361);
  std::vector<double> values;
  for (double end : {DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), 1.0})
    addWithNeighbours(values, end, 3);
  for (int power = -324; power <= 308; ++power) {
    const double nearest = nearestDouble("1e" + std::to_string(power));
    values.push_back(nearest);
    values.push_back(std::nextafter(nearest, power % 2 == 0 ? 0.0 : HUGE_VAL));
  }
  std::uniform_int_distribution<int> exponent(-330, 305), digit(0, 9), length(0, 3);
  for (int i = 0; i < 300; ++i) {
    // Decimal ties at the digit after the shown ones, 999..95 rounding up into the next prefix row.
    std::string tie = std::to_string(1 + digit(random) % 9);
    for (int n = length(random); n > 0; --n) tie += static_cast<char>('0' + digit(random));
    values.push_back(nearestDouble(tie + "5e" + std::to_string(exponent(random))));
    values.push_back(nearestDouble(std::string(1 + length(random), '9') + "95e" + std::to_string(exponent(random))));
  }
  for (int odd = 1; odd < 40; odd += 2)
    for (double binaryTie : {odd / 4.0, odd / 8.0, odd / 16.0})
      for (double scale : {1.0, 1e3, 1e6, 1e12, 1e21}) values.push_back(binaryTie * scale);
  // The top prefix row shows more digits than a double holds.
  std::uniform_real_distribution<double> topRowPower(24, 42);
  for (int i = 0; i < 300; ++i) values.push_back(std::pow(10.0, topRowPower(random)));
  std::uniform_int_distribution<std::uint64_t> bits;
  for (int i = 0; i < 400; ++i) {
    const std::uint64_t pattern = bits(random);
    double value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
    const std::uint64_t subnormal = pattern & 0x800FFFFFFFFFFFFFull;
    std::memcpy(&value, &subnormal, sizeof value);
    if (i % 4 == 0) values.push_back(value);
  }
  std::erase_if(values, [](double value) { return !std::isfinite(value); });
  for (std::size_t i = 1; i < values.size(); i += 2) values[i] = -values[i];
  return values;
}

const std::vector<double>& values() {
  static const std::vector<double> all = sampleValues();
  return all;
}

int prefixPower(QChar letter) {
  static const QString letters = QStringLiteral("yzafpn\u00B5m kMGTPEZY");
  const qsizetype index = letters.indexOf(letter);
  return index < 0 ? 0 : static_cast<int>(index - 8) * 3;
}

// What a written text says, read independently of the parser: the digits
// with '.' as separator, the power of ten they are scaled by, and the place
// of the last shown digit.
struct ShownNumber {
  std::string digits;
  int power = 0;
  int lastPlace = 0;
};

ShownNumber shownNumber(const QString& text, QChar separator) {
  ShownNumber shown;
  qsizetype i = 0;
  int decimals = -1;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == separator) {
      shown.digits += '.';
      decimals = 0;
    } else if (c.isDigit() || c == QLatin1Char('-')) {
      shown.digits += static_cast<char>(c.unicode());
      if (c.isDigit() && decimals >= 0) ++decimals;
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == QLatin1Char('E')) {
    shown.power = text.mid(i + 1).section(QLatin1Char(' '), 0, 0).toInt();
  } else if (i + 1 < text.size() && text[i] == QLatin1Char(' ')) {
    shown.power = prefixPower(text[i + 1]);
  }
  shown.lastPlace = shown.power - std::max(decimals, 0);
  return shown;
}

// The digits of a text without sign and separator are 0…0 or 10…0: the value
// was rounded onto a power of ten and may be written in the neighbouring
// prefix row once it is read back.
bool roundedOntoPowerOfTen(const ShownNumber& shown) {
  std::string digits;
  for (char c : shown.digits)
    if (c >= '0' && c <= '9') digits += c;
  const auto firstNonZero = digits.find_first_not_of('0');
  return firstNonZero == std::string::npos ||
         (digits[firstNonZero] == '1' && digits.find_first_not_of('0', firstNonZero + 1) == std::string::npos);
}

double ulp(double value) {
  const double magnitude = std::fabs(value);
  return magnitude == DBL_MAX ? magnitude - std::nextafter(magnitude, 0.0)
                              : std::nextafter(magnitude, HUGE_VAL) - magnitude;
}

std::string exactly(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

using Write = std::function<QString(double, QChar separator)>;
using Read = std::function<double(const QString&, QChar separator)>;

// Checks every sample value through one writer and its reader, the decimal
// separators taking turns; returns the failures, at most a few of them.
std::vector<std::string> roundTripFailures(const Write& writeWith, const Read& readWith) {
  std::vector<std::string> failures;
  const auto fail = [&](double value, const QString& text, const std::string& what) {
    if (failures.size() < 8) failures.push_back(exactly(value) + " -> \"" + text.toStdString() + "\": " + what);
  };
  for (std::size_t i = 0; i < values().size(); ++i) {
    const double value = values()[i];
    const QChar separator = i % 2 == 0 ? QLatin1Char(',') : QLatin1Char('.');
    const auto write = [&](double v) { return writeWith(v, separator); };
    const auto read = [&](const QString& t) { return readWith(t, separator); };
    const QString text = write(value);
    const ShownNumber shown = shownNumber(text, separator);
    double back = 0;
    try {
      back = read(text);
    } catch (...) {
      fail(value, text, "does not read back");
      continue;
    }
    // Half a unit of the last shown digit, and a few roundings of the double arithmetic.
    const long double error = std::fabs(static_cast<long double>(back) - value);
    const long double halfUnit = 0.5L * std::pow(10.0L, shown.lastPlace);
    const long double arithmetic = 4.0L * DBL_EPSILON * std::max(std::fabs(value), std::fabs(back)) + ulp(value);
    if (error > halfUnit + arithmetic) fail(value, text, "reads back beyond the last shown digit");

    const QString again = write(back);
    if (again == text) continue;
    if (!roundedOntoPowerOfTen(shown)) fail(value, text, "is written again as \"" + again.toStdString() + "\"");
    try {
      if (write(read(again)) != again) fail(value, text, "does not settle: \"" + again.toStdString() + "\"");
    } catch (...) {
      fail(value, again, "does not read back");
    }
  }
  return failures;
}

std::string describe(const std::vector<std::string>& failures) {
  std::string all;
  for (const auto& failure : failures) all += failure + "\n";
  return all;
}

TEST(EngineeringTextRoundTrip, DisplayTextReadsBackThroughZahleneingabe) {
  for (int view = 0; view < 3; ++view)
    for (int decimals = 1; decimals <= 3; ++decimals) {
      const auto failures = roundTripFailures(
          [&](double v, QChar separator) {
            return displayText(v, kOhm, Display{separator, decimals, viewOfIndex(view)});
          },
          [](const QString& t, QChar separator) { return Zahleneingabe(t, separator); });
      EXPECT_TRUE(failures.empty()) << "view " << view << ", " << decimals << " decimals:\n" << describe(failures);
    }
}

TEST(EngineeringTextRoundTrip, PlainNotationsReadBackThroughPlainNumber) {
  const Read read = [](const QString& t, QChar separator) { return plainNumber(t, separator); };
  for (int decimals = 0; decimals <= 3; ++decimals) {
    const auto failures =
        roundTripFailures([&](double v, QChar separator) { return fixedNotation(v, decimals, separator); }, read);
    EXPECT_TRUE(failures.empty()) << "fixed, " << decimals << " decimals:\n" << describe(failures);
  }
  for (int significant = 1; significant <= 4; ++significant) {
    const int exponentDigits = significant % 3 + 1;
    const auto failures = roundTripFailures(
        [&](double v, QChar separator) { return exponentNotation(v, significant, exponentDigits, separator); }, read);
    EXPECT_TRUE(failures.empty()) << "exponent, " << significant << " digits:\n" << describe(failures);
  }
}

}  // namespace
