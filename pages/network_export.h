#pragma once

// The sweep of the analysis window as text: the CSV file that the window's
// "Speichern…" button and korvan-script's export write, and the form that
// Ctrl+C copies. Content only; the caller writes it with replaceFile.

#include <QByteArray>
#include <QChar>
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

}  // namespace korvan::network
