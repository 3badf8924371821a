// Page "dBm".

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "dbm_page.h"
#include "field_edit.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

template <>
QSize pageViewSize<DbmPage>() {
  // Size at the reference font; largestPageViewSize does the scaling for larger fonts.
  return {500, 260};
}

template <>
void buildPageView<DbmPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* group = new QGroupBox(QStringLiteral(" Leistungsverhältnis relativ zum Pegel   0dBm = 1mW "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);
  // Column 4 holds nothing and takes the spare width, so the fields stay next to their captions.
  grid->setColumnStretch(4, 1);

  grid->addWidget(Binder::heading(QStringLiteral("dBm Pegel")), 0, 0);
  // Column 1 is left free for the symbols of other rows, which keeps all fields in column 2. The
  // field is named by a string, so the compiler does not notice a misspelling.
  grid->addWidget(b.edit("dBm_E_dB"), 0, 2);

  grid->addWidget(Binder::heading(QStringLiteral("lin. Leistungspegel")), 1, 0);
  grid->addWidget(Binder::text(QStringLiteral("P")), 1, 1, Qt::AlignRight);
  grid->addWidget(b.edit("dBm_E_lin"), 1, 2);

  grid->addWidget(Binder::heading(QStringLiteral("Spannungspegel")), 2, 0);
  grid->addWidget(Binder::text(QStringLiteral("Ueff")), 2, 1, Qt::AlignRight);
  grid->addWidget(b.edit("dBm_E_Ueff"), 2, 2);
  // Row 3 has no heading of its own: Uss belongs to the "Spannungspegel" heading above it.
  grid->addWidget(Binder::text(QStringLiteral("Uss")), 3, 1, Qt::AlignRight);
  grid->addWidget(b.edit("dBm_E_Uss"), 3, 2);

  grid->addWidget(Binder::heading(QStringLiteral("Impedanz")), 4, 0);
  QLabel* z = Binder::text(QStringLiteral("Z"));
  z->setToolTip(QStringLiteral("Systemimpedanz"));
  grid->addWidget(z, 4, 1, Qt::AlignRight);
  grid->addWidget(b.edit("dBm_E_R"), 4, 2);

  auto* row = new QHBoxLayout;
  // The group is at least 480 px wide, and the stretch after it takes what is left over in a wide
  // window.
  group->setMinimumWidth(480);
  row->addWidget(group);
  row->addStretch(1);
  page->addLayout(row);
  Binder::addPageFooter(page, QStringLiteral("Berechnung  nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
