#pragma once

// Engineering text: values typed and shown as a number with an optional SI
// prefix letter or exponent, followed by a unit symbol ("4,7k", "4,70 kΩ",
// "4,70E+03 Ω"). The decimal separator and the display settings are passed
// in; nothing here reads global state.

#include <QChar>
#include <QString>

namespace korvan {

// The result view: the item index of the Options dialog's RG_Ansicht.
enum class View { Prefix = 0, Sci = 1, Eng = 2 };

// The view of an item index; any other index is the prefix view.
inline View viewOfIndex(int index) { return index == 1 ? View::Sci : index == 2 ? View::Eng : View::Prefix; }

// How results are written: decimals (Nachkomma) and result view.
struct Display {
  QChar separator = QLatin1Char(',');
  int decimals = 3;
  View view = View::Prefix;
};

inline const QString kOhm = QStringLiteral("\u2126");    // OHM SIGN
inline const QString kOmega = QStringLiteral("\u03A9");  // GREEK CAPITAL OMEGA
inline const QString kMicro = QStringLiteral("\u00B5");  // MICRO SIGN

// The plain number conversion: optional sign, digits with at most one
// separator, optional exponent; blanks around allowed. Throws
// ConversionError ("'t' ist kein gültiger Gleitkommawert").
double plainNumber(const QString& text, QChar separator);

// Integer conversion of an exponent text (optional sign and digits).
int plainInteger(const QString& text);

// Text to value with SI prefix letter or exponent (Zahleneingabe).
double Zahleneingabe(const QString& text, QChar separator);

// Fixed notation with the given decimals, rounded half away from zero.
// Magnitudes of 1e18 and more come out in exponent notation.
QString fixedNotation(double value, int decimals, QChar separator);

// Exponent notation with `significant` digits and at least `exponentDigits`
// exponent digits, the exponent sign always written ("1,23E+03").
QString exponentNotation(double value, int significant, int exponentDigits, QChar separator);

// Value with prefix symbol, without unit ("4,70 k") (Zahlenausgabe).
QString Zahlenausgabe(double value, const Display& display);
// The value of one unit of the prefix Zahlenausgabe writes for a magnitude:
// 1e3 for "k", 1 without a prefix, 1e-24 for "y".
double prefixUnit(double magnitude);

// Value in SCI or ENG form, without unit ("4,70E+03", "4,70E03").
QString technischeNotation(double value, const Display& display);

// The display convention: prefix view → Zahlenausgabe + unit, otherwise
// technischeNotation + " " + unit.
QString displayText(double value, const QString& unit, const Display& display);

// The same, with a leading blank in the SCI and ENG views.
QString displayTextLeadingBlank(double value, const QString& unit, const Display& display);

// Level form: fixed notation with the display's decimals + unit text (" dB").
QString levelText(double value, const QString& unitText, const Display& display);

}  // namespace korvan
