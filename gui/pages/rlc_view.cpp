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
#include "model.h"
#include "program.h"
#include "rlc_page.h"
#include "views.h"
#include "widget_state.h"

namespace korvan::gui {

namespace {

// Builds two sheets, for the series and the parallel circuit, with the same code. seriesTexts and
// parallelTexts return the names of labels and fields, and sheet turns such a description into
// radio groups, stacked drawings and the columns made by inputs and results. Both columns consist
// of widgets from row, which follow the visibility of their fields, so a column closes up when
// fields are hidden. The refresh functions refer to the Form and the widgets, not to the Binder,
// which lives only until buildPageView returns.
const QSize kPictureSize(292, 163);

// Wide enough for the longest texts a field can hold in any view.
int fieldWidth(const QFontMetrics& metrics) {
  // Measured in the given font, as characters differ in width; the widest of the four texts
  // counts, plus 16 pixels. fromUtf8 is needed for the degree sign.
  int width = 0;
  for (const char* longest : {"-123,456 mvar", "-1,235E-012 mvar", "-123,456 °deg", "1,235E+012 °deg"})
    width = std::max(width, metrics.horizontalAdvance(QString::fromUtf8(longest)));
  return width + 16;
}

// A result row: label and a magnitude, or label, real and imaginary part.
struct ResultRow {
  QString label;
  QString first;
  // Empty for a row with a magnitude only: results then makes no second field. An entry of just
  // label and first leaves this empty and withSign false.
  QString imaginary;
  // The sign text holds for the immittance and the total (U = I·Z, I = U·Y);
  // the powers' reactive part follows its own convention and shows none.
  bool withSign = false;
};

// The description of one sheet, filled by position in seriesTexts and parallelTexts. Most members
// are strings, so reordering them would still compile but put names in the wrong place.
struct SheetTexts {
  QString frame;
  QString sign;  // the label that shows "j" or "-j"
  // Per input row: the label(s) and field(s) that share one place.
  std::vector<std::pair<QStringList, QStringList>> inputRows;
  std::vector<ResultRow> resultRows;
  // The drive is the quantity common to all elements: the current on the series sheet, the voltage
  // on the parallel one.
  QString driveLabel, driveField, reference;
  QString phaseLabel, degrees, slash, radians;
};

// One row of a column: a row whose fields are all hidden takes no room.
QWidget* row(Binder& b, const QList<QWidget*>& widgets, const QStringList& fields) {
  auto* container = new QWidget;
  auto* layout = new QHBoxLayout(container);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch(1);
  Form& form = b.form();
  // Copies the field names, since the caller's list is gone when this runs later; the Form is held
  // by reference and must outlive the container.
  const auto refresh = [&form, fields, container] {
    bool any = false;
    // One visible field is enough: with R hidden and G visible the row stays.
    for (const QString& field : fields) any = any || form.edit(field).visible();
    applyVisible(container, any);
  };
  for (const QString& field : fields) watch(form.edit(field), container, refresh);
  return container;
}

// Returns the widget so that the call can stand inside a list. Equal widths line up the columns,
// as each row has a layout of its own.
QWidget* fixedWidth(QWidget* widget, int width) {
  widget->setFixedWidth(width);
  return widget;
}

// The sign text before an imaginary part, shown with its row only.
QLabel* signBeside(Binder& b, const QString& sign, const QString& field) {
  // A plain QLabel and not b.label, as each sheet shows the same sign in two rows and each copy
  // also depends on its own row's field.
  auto* label = new QLabel;
  label->setObjectName(sign);
  label->setAlignment(Qt::AlignCenter);
  label->setFixedWidth(20);
  Form& form = b.form();
  const auto refresh = [&form, sign, field, label] {
    label->setText(form.label(sign).caption());
    applyVisible(label, form.label(sign).visible() && form.edit(field).visible());
  };
  watch(form.label(sign), label, refresh);
  watch(form.edit(field), label, refresh);
  return label;
}

QWidget* column(const QList<QWidget*>& rows) {
  auto* box = new QWidget;
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  for (QWidget* r : rows) layout->addWidget(r);
  layout->addStretch(1);
  return box;
}

QWidget* inputs(Binder& b, const SheetTexts& t, int width, int labelWidth) {
  QList<QWidget*> rows;
  for (const auto& [labels, fields] : t.inputRows) {
    QList<QWidget*> widgets;
    auto* place = new QWidget;
    auto* stack = new QGridLayout(place);
    stack->setContentsMargins(0, 0, 0, 0);
    // Labels of one row share cell (0, 0), such as those for XL and BL on the parallel sheet. The
    // fields stand side by side in the row instead, where a hidden one takes no room.
    for (const QString& label : labels) stack->addWidget(b.label(label), 0, 0);
    place->setFixedWidth(labelWidth);
    widgets << place;
    for (const QString& field : fields) widgets << b.edit(field, width);
    rows << row(b, widgets, fields);
  }
  rows << row(b, {fixedWidth(b.label(t.driveLabel), labelWidth), b.edit(t.driveField, width)}, {t.driveField});
  // The reference text has no field of its own, so it follows the drive field and shows and hides
  // together with the row above.
  rows << row(b, {b.label(t.reference)}, {t.driveField});
  return column(rows);
}

// Each row is tied to its first field alone, the phase row to the degrees; a visible imaginary or
// radians field does not keep a row open.
QWidget* results(Binder& b, const SheetTexts& t, int width, int labelWidth) {
  QList<QWidget*> rows;
  for (const ResultRow& r : t.resultRows) {
    QList<QWidget*> widgets{fixedWidth(b.label(r.label), labelWidth), b.edit(r.first, width)};
    if (r.withSign) widgets << signBeside(b, t.sign, r.first);
    if (!r.imaginary.isEmpty()) widgets << b.edit(r.imaginary, width);
    rows << row(b, widgets, {r.first});
  }
  rows << row(b,
              {fixedWidth(b.label(t.phaseLabel), labelWidth), b.edit(t.degrees, width),
               fixedWidth(b.label(t.slash), 20), b.edit(t.radians, width)},
              {t.degrees});
  return column(rows);
}

QWidget* sheet(Binder& b, const RlcSubPage& sub, const SheetTexts& t) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* frame = new QGroupBox(t.frame);
  auto* column = new QVBoxLayout(frame);
  column->setSpacing(10);
  const QFontMetrics metrics(page->font());
  const int width = fieldWidth(metrics);
  const int labelWidth = metrics.horizontalAdvance(QStringLiteral("Blindwiderstand XL")) + 12;

  auto* groups = new QHBoxLayout;
  // The groups share the width as 3 : 2 : 2, as far as their minimum widths allow.
  groups->addWidget(b.radioGroup(RlcPage::group(sub, "Auswahl"), 3), 3);
  groups->addWidget(b.radioGroup(RlcPage::group(sub, "Schaltung"), 3), 2);
  groups->addWidget(b.radioGroup(RlcPage::group(sub, "Display"), 2), 2);
  column->addLayout(groups);

  auto* body = new QHBoxLayout;
  body->setSpacing(24);
  body->addWidget(inputs(b, t, width, labelWidth), 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  auto* pictures = new QWidget;
  pictures->setFixedSize(kPictureSize);
  auto* stack = new QGridLayout(pictures);
  stack->setContentsMargins(0, 0, 0, 0);
  // Nine drawings, three circuits by three kinds of result, lie in one cell; the casts rely on
  // both enums having the values 0 to 2.
  for (int s = 0; s < 3; ++s)
    for (int a = 0; a < 3; ++a)
      stack->addWidget(b.picture(RlcPage::picture(sub, RlcCircuit(s), RlcResults(a)), kPictureSize), 0, 0);
  right->addWidget(pictures, 0, Qt::AlignLeft);
  right->addSpacing(6);
  right->addWidget(results(b, t, width, labelWidth));
  right->addStretch(1);
  body->addLayout(right);
  body->addStretch(1);
  column->addLayout(body);
  layout->addWidget(frame);
  Binder::addPageFooter(layout, QStringLiteral("Berechnung nach dem Drücken der Enter-Taste"));
  return page;
}

// R and G, XL and BL, XC and BC each share a row under one label. Label names are written out
// because they follow no single pattern, while e builds the field names from sheet and quantity.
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

// The input rows match the series sheet in order, with currents in place of voltages. Here the
// XL/BL and XC/BC rows have two labels each, one per field.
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
QSize pageViewSize<RlcPage>() {
  return {770, 520};
}

template <>
void buildPageView<RlcPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* layout = new QVBoxLayout(container);
  QWidget* series = sheet(b, RlcPage::kSeries, seriesTexts());
  QWidget* parallel = sheet(b, RlcPage::kParallel, parallelTexts());
  layout->addWidget(b.pageControl("PageControl3", {series, parallel}));
}

}  // namespace korvan::gui
