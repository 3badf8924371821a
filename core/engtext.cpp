#include "engtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "errors.h"
#include "fpflags.h"

namespace korvan {

namespace {

bool isBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

QString trimLeft(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && isBlankOrControl(s[i])) ++i;
  return s.mid(i);
}

bool isNumberChar(QChar c) {
  return c == QLatin1Char('+') || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('.') ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isExponentChar(QChar c) {
  return c == QLatin1Char('+') || c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

struct Prefix {
  char16_t letter;
  int power;
};

constexpr Prefix kPrefixes[] = {
    {u'Y', 24},  {u'Z', 21},  {u'E', 18},  {u'P', 15},  {u'T', 12},      {u'G', 9},
    {u'M', 6},   {u'k', 3},   {u'm', -3},  {u'u', -6},  {u'\u00B5', -6}, {u'n', -9},
    {u'p', -12}, {u'f', -15}, {u'a', -18}, {u'z', -21}, {u'y', -24},
};

// Adds one to the last digit of digits with an optional point; a carry out of
// the first digit puts a "1" in front, and then it returns true.
bool incrementLastDigit(std::string& number) {
  for (auto i = number.rbegin(); i != number.rend(); ++i) {
    if (*i == '.') continue;
    if (*i != '9') {
      ++*i;
      return false;
    }
    *i = '0';
  }
  number.insert(number.begin(), '1');
  return true;
}

// Digits of |value| in to_chars form, rounded half away from zero at
// `precision` (decimals for fixed, digits after the first for scientific).
// to_chars rounds ties to even, so the rounding is done here: 20 guard digits
// decide, and a tail that looks like a tie is looked at exactly.
std::string roundedHalfAway(double magnitude, std::chars_format format, int precision) {
  constexpr int kGuard = 20;
  char buffer[1600];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, format, precision + kGuard);
  std::string text(buffer, r.ptr);
  const auto ePos = text.find('e');
  std::string mantissa = text.substr(0, ePos);
  std::string exponent = ePos == std::string::npos ? std::string() : text.substr(ePos);
  std::string tail = mantissa.substr(mantissa.size() - kGuard);
  mantissa.resize(mantissa.size() - kGuard);
  bool up = tail[0] >= '5';
  if (tail == "50000000000000000000" || tail == "49999999999999999999") {
    // 1100 digits cover the whole expansion of any double: no rounding.
    r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, format, 1100);
    std::string exact(buffer, r.ptr);
    const auto point = exact.find('.');
    const std::size_t firstDropped = point + 1 + static_cast<std::size_t>(precision);
    up = firstDropped < exact.size() && exact[firstDropped] >= '5';
    const auto eExact = exact.find('e');
    mantissa = exact.substr(0, firstDropped);
    exponent = eExact == std::string::npos ? std::string() : exact.substr(eExact);
  }
  if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
  if (up && incrementLastDigit(mantissa) && format == std::chars_format::scientific) {
    // 9,99e+02 became 10,00e+02: move the point back and raise the exponent.
    const auto point = mantissa.find('.');
    if (point != std::string::npos) std::swap(mantissa[point], mantissa[point - 1]);
    mantissa.pop_back();
    const int raised = std::stoi(exponent.substr(1)) + 1;
    exponent.assign(1, 'e');
    exponent.push_back(raised < 0 ? '-' : '+');
    exponent.append(std::to_string(std::abs(raised)));
  }
  return mantissa + exponent;
}

bool allZeroDigits(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

// A number as written: value = 0.digits × 10^magnitude. Trailing zeros stay,
// they tell the place of the last written digit.
struct Decimal {
  bool negative = false;
  std::string digits;  // without leading zeros; empty for zero
  long long magnitude = 0;
};

// Far beyond any double, yet the sum of two such numbers cannot overflow.
constexpr long long kMagnitudeLimit = 1LL << 40;

long long saturatedSum(long long a, long long b) { return std::clamp(a + b, -kMagnitudeLimit, kMagnitudeLimit); }

// Sign, digits with at most one separator and, if allowed, an exponent; the
// whole range [begin, end) must match.
std::optional<Decimal> parseDecimal(const QString& text, qsizetype begin, qsizetype end, QChar separator,
                                    bool exponentAllowed) {
  Decimal number;
  qsizetype i = begin;
  if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    number.negative = text[i] == QLatin1Char('-');
    ++i;
  }
  bool anyDigit = false, seenSeparator = false;
  for (; i < end; ++i) {
    const QChar c = text[i];
    if (isDigit(c)) {
      anyDigit = true;
      if (!seenSeparator) ++number.magnitude;
      if (number.digits.empty() && c == QLatin1Char('0')) {
        --number.magnitude;
      } else {
        number.digits += static_cast<char>(c.unicode());
      }
    } else if (c == separator && !seenSeparator) {
      seenSeparator = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (exponentAllowed && i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
    ++i;
    bool negativeExponent = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
      negativeExponent = text[i] == QLatin1Char('-');
      ++i;
    }
    const qsizetype exponentBegin = i;
    long long exponent = 0;
    for (; i < end && isDigit(text[i]); ++i)
      exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), kMagnitudeLimit);
    if (i == exponentBegin) return std::nullopt;
    number.magnitude = saturatedSum(number.magnitude, negativeExponent ? -exponent : exponent);
  }
  if (i != end) return std::nullopt;
  return number;
}

// Whether `digits` are the largest double rounded half away from zero to
// their count of significant digits: what a display of that double shows.
bool isRoundedLargestDouble(const std::string& digits) {
  constexpr std::size_t kLargestDoubleDigits = 309;
  if (digits.size() > kLargestDoubleDigits) return false;
  std::string rounded = roundedHalfAway(std::numeric_limits<double>::max(), std::chars_format::scientific,
                                        static_cast<int>(digits.size()) - 1);
  rounded.erase(rounded.find('e'));
  std::erase(rounded, '.');
  return rounded == digits;
}

// The nearest double, 0 below the smallest one. Above the largest double
// only a written form of the largest double is accepted, as that double.
std::optional<double> nearestDouble(const Decimal& number) {
  const double zero = number.negative ? -0.0 : 0.0;
  if (number.digits.empty()) return zero;
  // 0.d × 10^magnitude: from 1e309 on it overflows, below 1e-323 it rounds to 0.
  if (number.magnitude > 309) return std::nullopt;
  if (number.magnitude < -323) return zero;
  const std::string text = "0." + number.digits + 'e' + std::to_string(number.magnitude);
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    if (number.magnitude <= 0) return zero;
    if (!isRoundedLargestDouble(number.digits)) return std::nullopt;
    value = std::numeric_limits<double>::max();
  } else if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
    return std::nullopt;
  }
  return number.negative ? -value : value;
}

Decimal numberOf(const QString& numberText, QChar separator) {
  const auto number = parseDecimal(numberText, 0, numberText.size(), separator, false);
  if (!number) throw ConversionError::notAFloat(numberText);
  return *number;
}

std::size_t significantDigits(const std::string& digits) {
  const auto last = digits.find_last_not_of('0');
  return last == std::string::npos ? 0 : last + 1;
}

// The double nearest to 10^power; inf above the range, 0 below it.
double powerOfTen(long long power) {
  if (power > 308) return HUGE_VAL;
  if (power < -324) return 0.0;
  const std::string text = "1e" + std::to_string(power);
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) return 0.0;
  return value;
}

// number × 10^power, the number alone being a double as the plain number
// conversion demands. Typed values are computed as the number times the
// power of ten, both as doubles, which decides on which side of a tie such as
// 1585e-27 a value lands. That carries up to 12 significant digits within
// the display rounding; longer numbers (the top prefix row writes up to 21
// digits) and results at the ends of the double range are converted exactly
// instead, so that every written text reads back.
double scaledNumber(const Decimal& number, long long power, const QString& numberText, const QString& text) {
  constexpr std::size_t kProductDigits = 12;
  const auto alone = nearestDouble(number);
  if (!alone) throw ConversionError::notAFloat(numberText);
  if (*alone == 0.0 || power == 0) return *alone;
  const double factor = powerOfTen(power);
  if (significantDigits(number.digits) <= kProductDigits && std::isnormal(*alone) && std::isnormal(factor)) {
    const double value = *alone * factor;
    if (std::isnormal(value)) return value;
  }
  Decimal scaled = number;
  scaled.magnitude = saturatedSum(number.magnitude, power);
  const auto value = nearestDouble(scaled);
  if (!value) throw ConversionError::notAFloat(text);
  return *value;
}

QString nonFiniteText(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

double plainNumber(const QString& text, QChar separator) {
  FloatFlagsKeeper keep;
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
  while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
  const auto number = parseDecimal(text, begin, end, separator, true);
  const auto value = number ? nearestDouble(*number) : std::nullopt;
  if (!value) throw ConversionError::notAFloat(text);
  return *value;
}

int plainInteger(const QString& text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  if (i >= text.size()) throw ConversionError::notAnInteger(text);
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i])) throw ConversionError::notAnInteger(text);
    value = value * 10 + (text[i].unicode() - u'0');
    if (value > 2147483648LL) throw ConversionError::notAnInteger(text);
  }
  if (negative) value = -value;
  if (value > 2147483647LL) throw ConversionError::notAnInteger(text);
  return static_cast<int>(value);
}

double Zahleneingabe(const QString& s, QChar separator) {
  FloatFlagsKeeper keep;
  qsizetype p = s.indexOf(QLatin1Char('E'));
  if (p < 0) p = s.indexOf(QLatin1Char('e'));

  if (p >= 0 && p + 1 < s.size() && isExponentChar(s[p + 1])) {
    QString exponentText;
    for (qsizetype i = p + 1; i <= p + 4 && i < s.size(); ++i)
      if (isExponentChar(s[i])) exponentText += s[i];
    const int exponent = plainInteger(exponentText);
    QString numberText;
    for (qsizetype i = 0; i < p; ++i)
      if (isNumberChar(s[i])) numberText += s[i];
    return scaledNumber(numberOf(numberText, separator), exponent, numberText, s);
  }

  QString rest = trimLeft(s);
  QString numberText;
  for (QChar c : rest)
    if (isNumberChar(c)) numberText += c;
  rest = trimLeft(rest.mid(numberText.size()));
  int power = 0;
  if (!rest.isEmpty()) {
    for (const Prefix& prefix : kPrefixes) {
      if (rest[0].unicode() == prefix.letter) {
        power = prefix.power;
        break;
      }
    }
  }
  return scaledNumber(numberOf(numberText, separator), power, numberText, s);
}

QString fixedNotation(double value, int decimals, QChar separator) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  FloatFlagsKeeper keep;
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e18) return exponentNotation(value, decimals + 1, 2, separator);
  std::string digits = roundedHalfAway(magnitude, std::chars_format::fixed, decimals);
  QString text = QString::fromLatin1(digits.data(), static_cast<qsizetype>(digits.size()));
  text.replace(QLatin1Char('.'), separator);
  if (value < 0 && !allZeroDigits(digits)) text.prepend(QLatin1Char('-'));
  return text;
}

QString exponentNotation(double value, int significant, int exponentDigits, QChar separator) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  FloatFlagsKeeper keep;
  if (significant < 1) significant = 1;
  const double magnitude = std::fabs(value);
  std::string digits = roundedHalfAway(magnitude, std::chars_format::scientific, significant - 1);
  const auto ePos = digits.find('e');
  std::string mantissa = digits.substr(0, ePos);
  const int exponent = std::stoi(digits.substr(ePos + 1));
  QString text = QString::fromLatin1(mantissa.data(), static_cast<qsizetype>(mantissa.size()));
  text.replace(QLatin1Char('.'), separator);
  if (value < 0 && !allZeroDigits(mantissa)) text.prepend(QLatin1Char('-'));
  QString exponentText = QString::number(std::abs(exponent));
  while (exponentText.size() < exponentDigits) exponentText.prepend(QLatin1Char('0'));
  text += QLatin1Char('E');
  text += exponent < 0 ? QLatin1Char('-') : QLatin1Char('+');
  text += exponentText;
  return text;
}

// The top row of both views, |value| / 1e24 for |value| from 1e24 on, in
// fixed notation. It is cut from the exact digits of |value|, an integer
// there: the quotient of two doubles would carry its rounding error into the
// many digits this row shows, and the text would no longer be written the
// same way once read back. Empty when the quotient would need an exponent.
QString topRowText(double value, int decimals, QChar separator) {
  constexpr std::size_t kShift = 24;
  const std::size_t shown = static_cast<std::size_t>(std::max(decimals, 0));
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 0);
  std::string digits(buffer, r.ptr);
  const std::size_t integerCount = digits.size() - kShift;
  if (integerCount > 18) return {};
  digits.append(shown + 1, '0');
  std::string text = digits.substr(0, integerCount);
  if (shown > 0) text += '.' + digits.substr(integerCount, shown);
  if (digits[integerCount + shown] >= '5') incrementLastDigit(text);
  if (value < 0) text.insert(text.begin(), '-');
  QString result = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  result.replace(QLatin1Char('.'), separator);
  return result;
}

namespace {
// The prefixes Zahlenausgabe writes from Z down to z, each for the
// magnitudes from its threshold up; a magnitude is scaled by dividing by
// the factor or multiplying with it. Above them "Y", below them "y".
struct OutputPrefix {
  double threshold;
  double factor;
  bool divide;
  const char16_t* prefix;
};
constexpr OutputPrefix kOutputPrefixes[] = {
    {1e21, 1e21, true, u" Z"},      {1e18, 1e18, true, u" E"},   {1e15, 1e15, true, u" P"},
    {1e12, 1e12, true, u" T"},      {1e9, 1e9, true, u" G"},     {1e6, 1e6, true, u" M"},
    {1e3, 1e3, true, u" k"},        {1, 1, true, u" "},          {1e-3, 1e3, false, u" m"},
    {1e-6, 1e6, false, u" \u00B5"}, {1e-9, 1e9, false, u" n"},   {1e-12, 1e12, false, u" p"},
    {1e-15, 1e15, false, u" f"},    {1e-18, 1e18, false, u" a"}, {1e-21, 1e21, false, u" z"},
};
constexpr double kTopPrefixUnit = 1e24;      // "Y"
constexpr double kBottomPrefixUnit = 1e-24;  // "y"
}  // namespace

double prefixUnit(double magnitude) {
  if (magnitude >= kTopPrefixUnit) return kTopPrefixUnit;
  for (const OutputPrefix& row : kOutputPrefixes)
    if (magnitude >= row.threshold) return row.threshold;
  return kBottomPrefixUnit;
}

QString Zahlenausgabe(double value, const Display& display) {
  if (!std::isfinite(value)) return nonFiniteText(value) + QLatin1Char(' ');
  double scaled = 0.0;
  QString prefix = QStringLiteral(" ");
  if (value != 0.0) {
    FloatFlagsKeeper keep;
    const double magnitude = std::fabs(value);
    if (magnitude >= kTopPrefixUnit) {
      const QString text = topRowText(value, display.decimals, display.separator);
      // A prefix behind an exponent would not be read back: no prefix then.
      if (text.isEmpty()) return fixedNotation(value, display.decimals, display.separator) + u' ';
      return text + QStringLiteral(" Y");
    }
    scaled = magnitude * 1e24;
    prefix = QStringLiteral(" y");
    for (const OutputPrefix& row : kOutputPrefixes) {
      if (magnitude >= row.threshold) {
        scaled = row.divide ? magnitude / row.factor : magnitude * row.factor;
        prefix = QString::fromUtf16(row.prefix);
        break;
      }
    }
    if (value < 0) scaled = -scaled;
  }
  return fixedNotation(scaled, display.decimals, display.separator) + prefix;
}

QString technischeNotation(double value, const Display& display) {
  if (!std::isfinite(value)) return nonFiniteText(value);
  if (display.view == View::Sci) return exponentNotation(value, display.decimals + 1, 2, display.separator);
  struct Row {
    double threshold;
    const char* suffix;
  };
  static constexpr Row kRows[] = {
      {1e21, "E21"},   {1e18, "E18"},   {1e15, "E15"},   {1e12, "E12"},   {1e9, "E09"},   {1e6, "E06"},
      {1e3, "E03"},    {1, "E00"},      {1e-3, "E-03"},  {1e-6, "E-06"},  {1e-9, "E-09"}, {1e-12, "E-12"},
      {1e-15, "E-15"}, {1e-18, "E-18"}, {1e-21, "E-21"}, {1e-24, "E-24"},
  };
  FloatFlagsKeeper keep;
  const double magnitude = std::fabs(value);
  if (magnitude >= 1e24) {
    const QString text = topRowText(value, display.decimals, display.separator);
    // An exponent text behind an exponent would not be read back: no "E24" then.
    if (text.isEmpty()) return fixedNotation(value, display.decimals, display.separator);
    return text + QStringLiteral("E24");
  }
  for (const Row& row : kRows) {
    if (magnitude >= row.threshold) {
      QString text = fixedNotation(magnitude / row.threshold, display.decimals, display.separator);
      if (value < 0) text.prepend(QLatin1Char('-'));
      return text + QLatin1String(row.suffix);
    }
  }
  return fixedNotation(0.0, display.decimals, display.separator) + QStringLiteral("E00");
}

QString displayText(double value, const QString& unit, const Display& display) {
  if (display.view == View::Prefix) return Zahlenausgabe(value, display) + unit;
  return technischeNotation(value, display) + QLatin1Char(' ') + unit;
}

QString displayTextLeadingBlank(double value, const QString& unit, const Display& display) {
  if (display.view == View::Prefix) return Zahlenausgabe(value, display) + unit;
  return QLatin1Char(' ') + technischeNotation(value, display) + QLatin1Char(' ') + unit;
}

QString levelText(double value, const QString& unitText, const Display& display) {
  return fixedNotation(value, display.decimals, display.separator) + unitText;
}

}  // namespace korvan
