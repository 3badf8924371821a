// Page "R-L-C Netz": the sheets "Reihe" and "Parallel", built from one
// description each.

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "binder.h"
#include "program.h"
#include "registry.h"
#include "views.h"

namespace korvan::gui {

namespace {

const QSize kPictureSize(300, 150);

// Wide enough for the longest texts a field can hold in any view.
int fieldWidth(const QFontMetrics& metrics) {
  int width = 0;
  for (const char* longest : {"-123,456 mvar", "-1,235E-012 mvar", "-123,456 °deg", "1,235E+012 °deg"})
    width = std::max(width, metrics.horizontalAdvance(QString::fromUtf8(longest)));
  return width + 16;
}

// A result row: label and a magnitude, or label, real and imaginary part.
struct ResultRow {
  QString label;
  QString first;
  QString imaginary;
  // The sign text holds for the immittance and the total (U = I·Z, I = U·Y);
  // the powers' reactive part follows its own convention and shows none.
  bool withSign = false;
};

struct SheetTexts {
  QString frame;
  QString sign;  // the label that shows "j" or "-j"
  // Per input row: the label(s) and field(s) that share one place.
  std::vector<std::pair<QStringList, QStringList>> inputRows;
  std::vector<ResultRow> resultRows;
  QString driveLabel, driveField, reference;
  QString phaseLabel, degrees, slash, radians;
};

// Controls that take turns at one place of the grid.
void addStacked(QGridLayout* grid, int row, int column, const QList<QWidget*>& widgets) {
  for (QWidget* widget : widgets) grid->addWidget(widget, row, column);
}

QWidget* inputs(Binder& b, const SheetTexts& t, int width) {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  int row = 0;
  for (const auto& [labels, fields] : t.inputRows) {
    QList<QWidget*> labelWidgets, fieldWidgets;
    for (const QString& label : labels) labelWidgets << b.label(label);
    for (const QString& field : fields) fieldWidgets << b.edit(field, width);
    addStacked(grid, row, 0, labelWidgets);
    addStacked(grid, row, 1, fieldWidgets);
    ++row;
  }
  grid->addWidget(b.label(t.driveLabel), row, 0);
  grid->addWidget(b.edit(t.driveField, width), row, 1);
  grid->addWidget(b.label(t.reference), row + 1, 0, 1, 2);
  grid->setRowStretch(row + 2, 1);
  return box;
}

QWidget* results(Binder& b, const SheetTexts& t, int width) {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  int row = 0;
  for (const ResultRow& r : t.resultRows) {
    grid->addWidget(b.label(r.label), row, 0);
    grid->addWidget(b.edit(r.first, width), row, 1);
    if (r.withSign) grid->addWidget(b.label(t.sign), row, 2, Qt::AlignCenter);
    if (!r.imaginary.isEmpty()) grid->addWidget(b.edit(r.imaginary, width), row, 3);
    ++row;
  }
  grid->addWidget(b.label(t.phaseLabel), row, 0);
  grid->addWidget(b.edit(t.degrees, width), row, 1);
  grid->addWidget(b.label(t.slash), row, 2, Qt::AlignCenter);
  grid->addWidget(b.edit(t.radians, width), row, 3);
  grid->setColumnMinimumWidth(2, 18);
  grid->setRowStretch(row + 1, 1);
  return box;
}

QWidget* sheet(Binder& b, const RlcSubPage& sub, const SheetTexts& t) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* frame = new QGroupBox(t.frame);
  auto* column = new QVBoxLayout(frame);
  column->setSpacing(10);
  const int width = fieldWidth(QFontMetrics(page->font()));

  auto* groups = new QHBoxLayout;
  groups->addWidget(b.radioGroup(RlcPage::group(sub, "Auswahl"), 3), 3);
  groups->addWidget(b.radioGroup(RlcPage::group(sub, "Schaltung"), 3), 2);
  groups->addWidget(b.radioGroup(RlcPage::group(sub, "Display"), 2), 2);
  column->addLayout(groups);

  auto* body = new QHBoxLayout;
  body->setSpacing(24);
  body->addWidget(inputs(b, t, width), 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  auto* pictures = new QWidget;
  pictures->setFixedSize(kPictureSize);
  auto* stack = new QGridLayout(pictures);
  stack->setContentsMargins(0, 0, 0, 0);
  for (int s = 0; s < 3; ++s)
    for (int a = 0; a < 3; ++a)
      stack->addWidget(b.picture(RlcPage::picture(sub, RlcCircuit(s), RlcResults(a)), kPictureSize), 0, 0);
  right->addWidget(pictures, 0, Qt::AlignLeft);
  right->addSpacing(6);
  right->addWidget(results(b, t, width));
  right->addStretch(1);
  body->addLayout(right);
  body->addStretch(1);
  column->addLayout(body);
  layout->addWidget(frame);
  Binder::addPageFooter(layout, QStringLiteral("Berechnung nach dem Drücken der Enter-Taste"));
  return page;
}

SheetTexts seriesTexts() {
  const auto e = [](const char* q) { return RlcPage::field(RlcPage::kSeries, q); };
  return {QStringLiteral(" R-L-C Netzwerk Reihenschaltung "),
          "RLC_L_R_j",
          {
              {{"RCL_L_R_F"}, {e("F")}},
              {{"RLC_L_R_R"}, {e("R"), e("G")}},
              {{"RLC_L_R_Ur"}, {e("Ur")}},
              {{"RLC_L_R_P"}, {e("P")}},
              {{"RLC_L_R_L"}, {e("L")}},
              {{"RLC_L_R_XL"}, {e("XL"), e("BL")}},
              {{"RLC_L_R_UL"}, {e("UL")}},
              {{"RLC_L_R_QL"}, {e("QL")}},
              {{"RLC_L_R_C"}, {e("C")}},
              {{"RLC_L_R_XC"}, {e("XC"), e("BC")}},
              {{"RLC_L_R_UC"}, {e("UC")}},
              {{"RLC_L_R_QC"}, {e("QC")}},
          },
          {
              {"RLC_L_R_Z_1", e("Z_Re"), e("Z_Im"), true},
              {"RLC_L_R_Z_2", e("Z_Be")},
              {"RLC_L_R_U_1", e("U_Re"), e("U_Im"), true},
              {"RLC_L_R_U_2", e("U_Be")},
              {"RLC_L_R_S_1", e("S_Re"), e("S_Im")},
              {"RLC_L_R_S_2", e("S_Be")},
          },
          "RLC_L_R_I",
          e("I"),
          "RLC_R_L_Bezugsgroesse",
          "RLC_L_R_e",
          e("deg"),
          "RLC_L_R_Grad",
          e("rad")};
}

SheetTexts parallelTexts() {
  const auto e = [](const char* q) { return RlcPage::field(RlcPage::kParallel, q); };
  return {QStringLiteral(" R-L-C Netzwerk Parallelschaltung "),
          "RLC_L_P_j",
          {
              {{"Label148"}, {e("F")}},
              {{"RLC_L_P_R"}, {e("R"), e("G")}},
              {{"RLC_L_P_Ir"}, {e("Ir")}},
              {{"RLC_L_P_P"}, {e("P")}},
              {{"RLC_L_P_L"}, {e("L")}},
              {{"RLC_L_P_XL", "RLC_L_P_BL"}, {e("XL"), e("BL")}},
              {{"RLC_L_P_IL"}, {e("IL")}},
              {{"RLC_L_P_QL"}, {e("QL")}},
              {{"RLC_L_P_C"}, {e("C")}},
              {{"RLC_L_P_XC", "RLC_L_P_BC"}, {e("XC"), e("BC")}},
              {{"RLC_L_P_IC"}, {e("IC")}},
              {{"RLC_L_P_QC"}, {e("QC")}},
          },
          {
              {"RLC_L_P_Y_1", e("Z_Re"), e("Z_Im"), true},
              {"RLC_L_P_Z_2", e("Y_Be")},
              {"RLC_L_P_I_1", e("I_Re"), e("I_Im"), true},
              {"RLC_L_P_I_2", e("I_Be")},
              {"RLC_L_P_S_1", e("S_Re"), e("S_Im")},
              {"RLC_L_P_S_2", e("S_Be")},
          },
          "RLC_L_P_U",
          e("U"),
          "RLC_P_L_Bezugsgroesse",
          "RLC_L_P_e",
          e("deg"),
          "Label7",
          e("rad")};
}

}  // namespace

template <>
void buildPageView<RlcPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* layout = new QVBoxLayout(container);
  QWidget* series = sheet(b, RlcPage::kSeries, seriesTexts());
  QWidget* parallel = sheet(b, RlcPage::kParallel, parallelTexts());
  layout->addWidget(b.pageControl("PageControl3", {series, parallel}));
}

}  // namespace korvan::gui
