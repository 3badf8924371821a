#include "engtext.h"

#include <charconv>
#include <cmath>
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
  double multiplier;
};

constexpr Prefix kPrefixes[] = {
    {u'Y', 1e24},  {u'Z', 1e21},  {u'E', 1e18},  {u'P', 1e15},  {u'T', 1e12},      {u'G', 1e9},
    {u'M', 1e6},   {u'k', 1e3},   {u'm', 1e-3},  {u'u', 1e-6},  {u'\u00B5', 1e-6}, {u'n', 1e-9},
    {u'p', 1e-12}, {u'f', 1e-15}, {u'a', 1e-18}, {u'z', 1e-21}, {u'y', 1e-24},
};

// Exact integer power of ten by repeated multiplication; overflow gives inf.
double integerPowerOfTen(int exponent) {
  double result = 1.0;
  const int n = exponent < 0 ? -exponent : exponent;
  for (int i = 0; i < n && std::isfinite(result) && result != 0.0; ++i) result *= 10.0;
  return exponent < 0 ? 1.0 / result : result;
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
  if (up) {
    int i = static_cast<int>(mantissa.size()) - 1;
    for (; i >= 0; --i) {
      if (mantissa[i] == '.') continue;
      if (mantissa[i] == '9') {
        mantissa[i] = '0';
      } else {
        ++mantissa[i];
        break;
      }
    }
    if (i < 0) {
      mantissa.insert(mantissa.begin(), '1');
      if (format == std::chars_format::scientific) {
        // 9,99e+02 became 10,00e+02: move the point back and raise the exponent.
        const auto point = mantissa.find('.');
        if (point != std::string::npos) {
          std::swap(mantissa[point], mantissa[point - 1]);
          mantissa.pop_back();
        } else {
          mantissa.pop_back();
        }
        const int raised = std::stoi(exponent.substr(1)) + 1;
        exponent.assign(1, 'e');
        exponent.push_back(raised < 0 ? '-' : '+');
        exponent.append(std::to_string(std::abs(raised)));
      }
    }
  }
  return mantissa + exponent;
}

bool allZeroDigits(const std::string& s) {
  for (char c : s)
    if (c >= '1' && c <= '9') return false;
  return true;
}

QString nonFiniteText(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}  // namespace

double plainNumber(const QString& text, QChar separator) {
  FloatFlagsKeeper keep;
  const auto fail = [&] { return ConversionError::notAFloat(text); };
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == QLatin1Char(' ')) ++begin;
  while (end > begin && text[end - 1] == QLatin1Char(' ')) --end;
  std::string ascii;
  qsizetype i = begin;
  bool negative = false;
  if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  int digits = 0;
  bool seenSeparator = false;
  std::string mantissaDigits;
  for (; i < end; ++i) {
    const QChar c = text[i];
    if (isDigit(c)) {
      ascii += static_cast<char>(c.unicode());
      mantissaDigits += static_cast<char>(c.unicode());
      ++digits;
    } else if (c == separator && !seenSeparator) {
      seenSeparator = true;
      ascii += '.';
    } else {
      break;
    }
  }
  if (digits == 0) throw fail();
  long exponentEstimate = 0;
  if (i < end && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
    ascii += 'e';
    ++i;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
      ascii += static_cast<char>(text[i].unicode());
      ++i;
    }
    int exponentDigits = 0;
    std::string exponentText;
    for (; i < end && isDigit(text[i]); ++i, ++exponentDigits) {
      ascii += static_cast<char>(text[i].unicode());
      exponentText += static_cast<char>(text[i].unicode());
    }
    if (exponentDigits == 0) throw fail();
    exponentEstimate = exponentText.size() > 6 ? 9999999 : std::stol(exponentText);
    if (ascii[ascii.size() - exponentText.size() - 1] == '-') exponentEstimate = -exponentEstimate;
  }
  if (i != end) throw fail();

  double value = 0.0;
  const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (result.ptr != ascii.data() + ascii.size()) throw fail();
  if (result.ec == std::errc::result_out_of_range) {
    if (allZeroDigits(mantissaDigits)) {
      value = 0.0;
    } else {
      // Decide between overflow and underflow from the decimal magnitude.
      const auto firstNonZero = mantissaDigits.find_first_not_of('0');
      const auto point = ascii.find('.');
      const long integerDigits = static_cast<long>(point == std::string::npos ? mantissaDigits.size() : point);
      const long magnitude = integerDigits - static_cast<long>(firstNonZero) + exponentEstimate;
      if (magnitude > 0) throw fail();
      value = 0.0;
    }
  } else if (result.ec != std::errc()) {
    throw fail();
  }
  if (!std::isfinite(value)) throw fail();
  return negative ? -value : value;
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
    const double number = plainNumber(numberText, separator);
    if (number == 0.0) return number;
    const double value = number * integerPowerOfTen(exponent);
    if (!std::isfinite(value)) throw ConversionError::notAFloat(s);
    return value;
  }

  QString rest = trimLeft(s);
  QString numberText;
  for (QChar c : rest)
    if (isNumberChar(c)) numberText += c;
  rest = trimLeft(rest.mid(numberText.size()));
  double multiplier = 1.0;
  if (!rest.isEmpty()) {
    for (const Prefix& prefix : kPrefixes) {
      if (rest[0].unicode() == prefix.letter) {
        multiplier = prefix.multiplier;
        break;
      }
    }
  }
  const double value = plainNumber(numberText, separator) * multiplier;
  if (!std::isfinite(value)) throw ConversionError::notAFloat(s);
  return value;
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

QString Zahlenausgabe(double value, const Display& display) {
  if (!std::isfinite(value)) return nonFiniteText(value) + QLatin1Char(' ');
  struct Row {
    double threshold;
    double factor;
    bool divide;
    const char16_t* prefix;
  };
  static constexpr Row kRows[] = {
      {1e24, 1e24, true, u" Y"},   {1e21, 1e21, true, u" Z"},      {1e18, 1e18, true, u" E"},
      {1e15, 1e15, true, u" P"},   {1e12, 1e12, true, u" T"},      {1e9, 1e9, true, u" G"},
      {1e6, 1e6, true, u" M"},     {1e3, 1e3, true, u" k"},        {1, 1, true, u" "},
      {1e-3, 1e3, false, u" m"},   {1e-6, 1e6, false, u" \u00B5"}, {1e-9, 1e9, false, u" n"},
      {1e-12, 1e12, false, u" p"}, {1e-15, 1e15, false, u" f"},    {1e-18, 1e18, false, u" a"},
      {1e-21, 1e21, false, u" z"},
  };
  double scaled = 0.0;
  QString prefix = QStringLiteral(" ");
  if (value != 0.0) {
    FloatFlagsKeeper keep;
    const double magnitude = std::fabs(value);
    scaled = magnitude * 1e24;
    prefix = QStringLiteral(" y");
    for (const Row& row : kRows) {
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
  if (display.view == 1) return exponentNotation(value, display.decimals + 1, 2, display.separator);
  struct Row {
    double threshold;
    const char* suffix;
  };
  static constexpr Row kRows[] = {
      {1e24, "E24"},   {1e21, "E21"},   {1e18, "E18"},   {1e15, "E15"},   {1e12, "E12"},   {1e9, "E09"},
      {1e6, "E06"},    {1e3, "E03"},    {1, "E00"},      {1e-3, "E-03"},  {1e-6, "E-06"},  {1e-9, "E-09"},
      {1e-12, "E-12"}, {1e-15, "E-15"}, {1e-18, "E-18"}, {1e-21, "E-21"}, {1e-24, "E-24"},
  };
  FloatFlagsKeeper keep;
  const double magnitude = std::fabs(value);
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
  if (display.view == 0) return Zahlenausgabe(value, display) + unit;
  return technischeNotation(value, display) + QLatin1Char(' ') + unit;
}

QString displayTextLeadingBlank(double value, const QString& unit, const Display& display) {
  if (display.view == 0) return Zahlenausgabe(value, display) + unit;
  return QLatin1Char(' ') + technischeNotation(value, display) + QLatin1Char(' ') + unit;
}

QString levelText(double value, const QString& unitText, const Display& display) {
  return fixedNotation(value, display.decimals, display.separator) + unitText;
}

}  // namespace korvan
