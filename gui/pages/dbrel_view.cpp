// Page "dB rel.": the step table around the reference and the three
// converters.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "dbrel_page.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

namespace {

// Bold and 1.4 times the label's font size, so 10 pt becomes 14 pt. The minimum width gives "+",
// "-" and "±" the same column width as long as the glyph fits into 24 px, so the converters'
// fields line up.
QLabel* sign(const QString& text) {
  QLabel* label = Binder::text(text);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.4);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(24);
  return label;
}

// Steps above the reference, the reference itself, steps below.
QWidget* stepTable(Binder& b) {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  // One list serves both halves: read forwards for the steps above and backwards for those below,
  // so the table runs from +20 dB down to -20 dB. The numbers are also part of the field names:
  // "20" gives dBrelU_E_p20dB and dBrelU_E_m20dB. A new step therefore needs both fields.
  const QStringList above = {"20", "10", "6", "3", "1"};
  int row = 0;
  for (const QString& step : above) {
    grid->addWidget(Binder::text("+" + step + " dB"), row, 0, Qt::AlignRight);
    // Caption and field share a row, so only this second call advances the counter.
    grid->addWidget(b.edit("dBrelU_E_p" + step + "dB"), row++, 1);
  }
  QLabel* reference = Binder::text(QStringLiteral("Referenzwert = 0dB"));
  QFont bold = reference->font();
  bold.setBold(true);
  reference->setFont(bold);
  // An empty row sets the reference apart. With five steps, rows 0 to 4 hold the steps above, 5
  // and 7 are gaps, 6 is the reference and 8 to 12 hold the steps below.
  grid->setRowMinimumHeight(row, 6);
  ++row;
  grid->addWidget(reference, row, 0, Qt::AlignRight);
  grid->addWidget(b.edit("dBrelU_E_0dB"), row++, 1);
  grid->setRowMinimumHeight(row, 6);
  ++row;
  for (auto it = above.rbegin(); it != above.rend(); ++it) {
    grid->addWidget(Binder::text("-" + *it + " dB"), row, 0, Qt::AlignRight);
    grid->addWidget(b.edit("dBrelU_E_m" + *it + "dB"), row++, 1);
  }
  return box;
}

// One converter: a dB value on the left, its voltage(s) on the right.
QGroupBox* converter(Binder& b, const QString& caption, const QString& signText, const QString& dB,
                     const QStringList& voltages) {
  auto* group = new QGroupBox(caption);
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  // Sign and dB value span as many rows as there are voltages, so with two voltages they stand
  // centred between them.
  grid->addWidget(sign(signText), 0, 0, voltages.size(), 1);
  grid->addWidget(b.edit(dB, 110), 0, 1, voltages.size(), 1, Qt::AlignVCenter);
  for (int i = 0; i < voltages.size(); ++i) grid->addWidget(b.edit(voltages[i]), i, 2);
  return group;
}

}  // namespace

template <>
QSize pageViewSize<DbrelPage>() {
  // Size at the reference font, a candidate for the common page size.
  return {690, 390};
}

template <>
void buildPageView<DbrelPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);
  auto* group = new QGroupBox(QStringLiteral(" dB relativ "));
  auto* row = new QHBoxLayout(group);
  row->setContentsMargins(16, 18, 16, 16);
  row->setSpacing(28);
  row->addWidget(stepTable(b));

  auto* converters = new QVBoxLayout;
  converters->setSpacing(14);
  converters->addWidget(
      converter(b, QStringLiteral(" > Referenzwert "), QStringLiteral("+"), "dBrelU_E_pdB", {"dBrelU_E_pUdB"}));
  converters->addWidget(
      converter(b, QStringLiteral(" < Referenzwert "), QStringLiteral("-"), "dBrelU_E_mdB", {"dBrelU_E_mUdB"}));
  // The only converter with two voltages, since a ± value leads to one above and one below the
  // reference.
  converters->addWidget(converter(b, QStringLiteral(" > - < Referenzwert  "), QStringLiteral("\u00B1"), "dBrelU_E_pmdB",
                                  {"dBrelU_E_pmUdBo", "dBrelU_E_pmUdBu"}));
  // Keeps the three converters together at the top when the step table is taller.
  converters->addStretch(1);
  row->addLayout(converters);
  row->addStretch(1);
  page->addWidget(group);
  page->addStretch(1);
}

}  // namespace korvan::gui
