#pragma once

// Parts of the views of the L, Pi and T matching network pages, whose
// controls share their names but for the page's prefix ("L", "Pi", "T").

#include <QGroupBox>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <initializer_list>

#include "binder.h"

namespace korvan::gui::network_view {

// " Eingaben ": the frequency, Z1 and Z2 each as real and imaginary part,
// and the quality of the inductors.
QGroupBox* impedanceInputs(Binder& b, const QString& prefix);

// The drawings of one solution at one place; the page shows one of them.
QWidget* pictureStack(Binder& b, QSize size, const QStringList& pictures);

struct Solution {
  QString heading;  // "Hochpass", "Tiefpass"
  QWidget* pictures;
};
// A row of results: its name, then the field of each solution.
struct ResultRow {
  QString name;
  std::array<QString, 2> fields;
};
// " Ausgaben ": two solutions side by side, each under its drawing and
// heading.
QGroupBox* results(Binder& b, const std::array<Solution, 2>& solutions, std::initializer_list<ResultRow> rows);

// The choice between bandwidth and operating quality, with its two panels
// at one place (Pi and T): the bandwidth with the caption of its limit
// `limitCaption`, or the operating quality with its "min."/"Eingabe".
QWidget* bandwidthOrQuality(Binder& b, const QString& prefix, const QString& limitCaption);

// The page in its frame `caption`: the inputs at the top with
// `besideInputs` (if any) beside them, the results below with the drawing
// choice and "U / I" beside them, and the page's footer.
void buildPage(QWidget* container, Binder& b, const QString& caption, const QString& prefix, QWidget* besideInputs,
               QGroupBox* results);

}  // namespace korvan::gui::network_view
