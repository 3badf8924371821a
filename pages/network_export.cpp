/*
 * Formats sweeps and designs as text and leaves the writing to the caller. Both sweep forms come
 * from table, which sorts a copy of the points and passes each value through exactNumber; the
 * clipboard form then only exchanges the decimal point. designComments builds its block line by
 * line through one lambda that adds the mark, with page, circuit and part texts first flattened by
 * oneLine.
 */
#include "network_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "version.h"

namespace korvan::network {

namespace {

// The order must match that of columns(): the shared array size ties the counts together, but not
// which heading stands over which value.
constexpr std::array<const char*, 8> kColumns = {"f_Hz",     "Zin_re_Ohm", "Zin_im_Ohm", "gamma_re",
                                                 "gamma_im", "swr",        "rl_dB",      "tl_dB"};

// Works on a copy, so the caller's points keep their order. The stable sort leaves points of equal
// frequency in the order they came.
std::vector<SweepPoint> inFrequencyOrder(const std::vector<SweepPoint>& points) {
  std::vector<SweepPoint> ordered = points;
  std::stable_sort(ordered.begin(), ordered.end(), [](const SweepPoint& a, const SweepPoint& b) { return a.f < b.f; });
  return ordered;
}

std::array<double, kColumns.size()> columns(const SweepPoint& point) {
  return {point.f,   point.zin.real(), point.zin.imag(), point.gamma.real(), point.gamma.imag(),
          point.swr, point.rlDb,       point.tlDb};
}

// One table with the separators given, numbers in exactNumber's form.
QByteArray table(const std::vector<SweepPoint>& points, char separator, const char* lineEnd) {
  QByteArray text;
  // Only an estimate to save reallocations: 8 columns of 24 characters, the longest a double gets
  // with 17 digits, as in -1.2345678901234567e-308. The text still grows if separators exceed it.
  text.reserve(static_cast<qsizetype>((points.size() + 1) * 8 * 24));
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    if (i > 0) text += separator;
    text += kColumns[i];
  }
  text += lineEnd;
  for (const SweepPoint& point : inFrequencyOrder(points)) {
    const auto values = columns(point);
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) text += separator;
      text += exactNumber(values[i]);
    }
    text += lineEnd;
  }
  return text;
}

}  // namespace

QByteArray exactNumber(double value) {
  // to_chars is printf's "%.17g" without the locale.
  char buffer[32];
  // At most 24 characters are written, so 32 suffice and the error code needs no check. to_chars
  // adds no terminating zero, hence the length taken from result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
  return QByteArray(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

QByteArray sweepCsv(const std::vector<SweepPoint>& points) { return table(points, ',', "\r\n"); }

QString sweepClipboardText(const std::vector<SweepPoint>& points, QChar decimalSeparator) {
  QString text = QString::fromLatin1(table(points, '\t', "\n"));
  // The header has no "." and the numbers no other.
  if (decimalSeparator != QLatin1Char('.')) text.replace(QLatin1Char('.'), decimalSeparator);
  return text;
}

namespace {

// A line break inside a name would end the comment and leave the rest of the name as a line
// without a mark. CR LF becomes two blanks.
QByteArray oneLine(const QString& text) {
  QString line = text;
  for (const QChar c : {QChar('\r'), QChar('\n'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
    line.replace(c, QLatin1Char(' '));
  return line.toUtf8();
}

// "1000 - j50 Ohm"
QByteArray impedanceText(Complex Z) {
  // The sign is written apart from the magnitude, so -50 gives "- j50" and not "+ j-50". signbit
  // also sees a negative zero, which comes out as "- j0".
  return exactNumber(Z.real()) + (std::signbit(Z.imag()) ? " - j" : " + j") + exactNumber(std::fabs(Z.imag())) + " Ohm";
}

QByteArray partText(const Part& part) {
  const bool inductor = part.kind == PartKind::Inductor;
  QByteArray text = part.name.toUtf8() + ": " + (inductor ? "inductor " : "capacitor ") + exactNumber(part.value) +
                    (inductor ? " H" : " F") + (part.placement == Placement::Series ? ", series" : ", shunt");
  if (part.lossForm == LossForm::Series) text += ", loss " + exactNumber(part.lossOhm) + " Ohm in series";
  if (part.lossForm == LossForm::Parallel) text += ", loss " + exactNumber(part.lossOhm) + " Ohm across";
  return oneLine(QString::fromUtf8(text));
}

}  // namespace

QByteArray designComments(const Design& design, const ExportNote& note, const char* mark) {
  const QByteArray start = QByteArray(mark) + ' ';
  QByteArray text;
  const auto line = [&](const QByteArray& content) { text += start + content + '\n'; };
  line(QByteArray("Korvan ") + kVersionText);
  line("Page: " + oneLine(note.page));
  line("Circuit: " + oneLine(note.circuit) +
       (design.balanced ? " (balanced: each series part as two halves, one in each line)" : ""));
  line("Parts from the source side (port 1) to the load side (port 2):");
  for (const Part& part : design.parts) line("  " + partText(part));
  line("Designed for Z1 = " + impedanceText(design.source) + ", Z2 = " + impedanceText(design.load) +
       ", f0 = " + exactNumber(design.f0) + " Hz");
  line("Created: " + note.created.toUTC().toString(Qt::ISODate).toLatin1());
  return text;
}

}  // namespace korvan::network
