// Page "dBµV".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "dbuv_page.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

template <>
QSize pageViewSize<DbuvPage>() {
  // Size at the reference font, before any scaling by largestPageViewSize.
  return {500, 290};
}

template <>
void buildPageView<DbuvPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* group = new QGroupBox(QStringLiteral(" Amplitudenverhältnis relativ zum Pegel    0 dBµV = 1 µV "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);
  // The empty column 3 takes the spare width, so captions, symbols and fields stay together.
  grid->setColumnStretch(3, 1);

  // Puts a formula symbol into column 1, right-aligned against its field in column 2. The row
  // passed here must match the row of that field's addWidget call.
  const auto symbol = [&](const QString& text, int row) {
    grid->addWidget(Binder::text(text), row, 1, Qt::AlignRight);
  };

  grid->addWidget(Binder::heading(QStringLiteral("dBµV Pegel")), 0, 0);
  grid->addWidget(b.edit("dBuV_E_dB"), 0, 2);

  grid->addWidget(Binder::heading(QStringLiteral("lin. Spannungspegel")), 1, 0);
  symbol(QStringLiteral("Ueff"), 1);
  grid->addWidget(b.edit("dBuV_E_Ueff"), 1, 2);
  // Row 2 continues the voltage heading of row 1, so it has no heading itself.
  symbol(QStringLiteral("Uss"), 2);
  grid->addWidget(b.edit("dBuV_E_Uss"), 2, 2);

  grid->addWidget(Binder::heading(QStringLiteral("Impedanz")), 3, 0);
  // Built without symbol(), because the label is needed afterwards for its tooltip.
  QLabel* z = Binder::text(QStringLiteral("Z"));
  z->setToolTip(QStringLiteral("Systemimpedanz"));
  grid->addWidget(z, 3, 1, Qt::AlignRight);
  grid->addWidget(b.edit("dBuV_E_R"), 3, 2);

  grid->addWidget(Binder::heading(QStringLiteral("dBm Pegel")), 4, 0);
  // Level rows have no symbol; column 1 stays empty so that the field lines up with the others.
  grid->addWidget(b.edit("dBuV_E_dBm"), 4, 2);

  grid->addWidget(Binder::heading(QStringLiteral("lin. Leistungspegel")), 5, 0);
  symbol(QStringLiteral("P"), 5);
  grid->addWidget(b.edit("dBuV_E_lin"), 5, 2);

  auto* row = new QHBoxLayout;
  group->setMinimumWidth(480);
  row->addWidget(group);
  // Spare width goes to this stretch, not into the group.
  row->addStretch(1);
  page->addLayout(row);
  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
