#pragma once

// The analysis window's exports as text: the sweep as the CSV file that the
// window's "Speichern…" button and korvan-script's export write and as the
// form that Ctrl+C copies, and the comment block that the Touchstone file
// and the SPICE netlist open with. Content only; the caller writes it with
// replaceFile.

#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QString>
#include <vector>

#include "network_sweep.h"

namespace korvan::network {

// A number as printf's "%.17g" writes it in the C locale: every bit kept,
// "." as decimal point, an exponent rather than a prefix letter ("1e-07"),
// whatever the user's locale.
QByteArray exactNumber(double value);

// RFC 4180: the header line
// "f_Hz,Zin_re_Ohm,Zin_im_Ohm,gamma_re,gamma_im,swr,rl_dB,tl_dB", then one
// line per point in frequency order, each line ended by CR LF.
QByteArray sweepCsv(const std::vector<SweepPoint>& points);

// The same table tab-separated, lines ended by LF, for a spreadsheet on the
// user's desktop: the numbers with the display's decimal separator.
QString sweepClipboardText(const std::vector<SweepPoint>& points, QChar decimalSeparator);

// What an exported file's comments name besides the parts.
struct ExportNote {
  QString page;     // "Pi - Anpassnetzwerk"
  QString circuit;  // "Tiefpass"
  QDateTime created;
};

// Comment lines, each begun by mark ("!" or "*") and ended by LF: the
// program and its version, page, circuit, every part with its value and
// loss in exactNumber's form, Z1, Z2 and f0, and the date (ISO 8601, UTC).
// Line breaks in the page's or circuit's name become blanks.
QByteArray designComments(const Design& design, const ExportNote& note, const char* mark);

}  // namespace korvan::network
