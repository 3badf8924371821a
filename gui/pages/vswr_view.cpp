// Page "VSWR, RL, r".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "program.h"
#include "views.h"
#include "vswr_page.h"

namespace korvan::gui {

namespace {

// Lays out the page for mismatch: standing wave ratio, reflection factor, return loss and
// reflected power in one row, then the power balance beside a drawing, then voltages and
// impedances for the cases Z1 < Z2 and Z1 > Z2. Three helpers each fill a grid from a small table
// of captions and field names, and buildPageView stacks their results in one frame. The code only
// places controls and calculates nothing.
constexpr int kFieldWidth = 125;
const QSize kPictureSize(460, 152);

// The four measures of the mismatch, each under its two-line caption.
QGridLayout* measures(Binder& b) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(16);
  grid->setVerticalSpacing(4);
  // Each entry makes one column, with the caption in row 0 and its field in row 1. Some captions
  // contain umlauts, hence fromUtf8 below.
  const struct {
    const char* caption;
    const char* edit;
  } columns[] = {{"Spannungs-\nStehwellenverhältnis", "VSWR_E_SWR"},
                 {"Spannungs-\nReflektionsfaktor", "VSWR_E_r"},
                 {"Return Loss\nRückflußdämpfung", "VSWR_E_RL"},
                 {"reflektierte\nLeistung", "VSWR_E_Prefl"}};
  int column = 0;
  for (const auto& c : columns) {
    grid->addWidget(Binder::heading(QString::fromUtf8(c.caption)), 0, column, Qt::AlignBottom);
    grid->addWidget(b.edit(c.edit, kFieldWidth), 1, column);
    ++column;
  }
  // After the loop column is 4, the first free one; the stretch there keeps the four fields at the
  // left.
  grid->setColumnStretch(column, 1);
  return grid;
}

QGroupBox* powerBalance(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral("Leistungsbilanz"));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  const struct {
    const char* name;
    const char* edit;
  } rows[] = {{"Pv vorlaufend", "VSWR_E_Pv"}, {"Pr reflektiert", "VSWR_E_Pr"}, {"Pl an der Last", "VSWR_E_Pl"}};
  int row = 0;
  for (const auto& r : rows) {
    grid->addWidget(Binder::text(QString::fromUtf8(r.name)), row, 0);
    grid->addWidget(b.edit(r.edit, kFieldWidth), row, 1);
    ++row;
  }
  // row is 3 here, below rows 0 to 2, so spare height goes under the fields and not between them.
  grid->setRowStretch(row, 1);
  return group;
}

// Source side on the left, load side on the right, one row per load.
QGridLayout* impedances(Binder& b) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z1")), 0, 0);
  grid->addWidget(b.edit("VSWR_E_Z1", kFieldWidth), 0, 1);
  grid->addWidget(Binder::heading(QStringLiteral("U an Z1")), 1, 1, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z2")), 1, 3, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("U an Z2")), 1, 4, Qt::AlignHCenter);
  // One entry per case; its five members fill the grid columns 0 to 4 in this order, beneath the
  // headings set above.
  const struct {
    const char* source;
    const char* sourceVoltage;
    const char* load;
    const char* loadImpedance;
    const char* loadVoltage;
  } rows[] = {{"( Z1 < Z2 )", "VSWR_E_UZ1a", "Z2 > Z1", "VSWR_E_Z2a", "VSWR_E_UZ2a"},
              {"( Z1 > Z2 )", "VSWR_E_UZ1b", "Z2 < Z1", "VSWR_E_Z2b", "VSWR_E_UZ2b"}};
  // Row 0 holds Z1 and row 1 the headings, so the two cases take rows 2 and 3.
  int row = 2;
  for (const auto& r : rows) {
    grid->addWidget(Binder::text(QString::fromUtf8(r.source)), row, 0);
    grid->addWidget(b.edit(r.sourceVoltage, kFieldWidth), row, 1);
    grid->addWidget(Binder::text(QString::fromUtf8(r.load)), row, 2, Qt::AlignRight);
    grid->addWidget(b.edit(r.loadImpedance, kFieldWidth), row, 3);
    grid->addWidget(b.edit(r.loadVoltage, kFieldWidth), row, 4);
    ++row;
  }
  // At least 60 pixels for the load text, which also sets the source side apart from the load
  // side.
  grid->setColumnMinimumWidth(2, 60);
  return grid;
}

}  // namespace

template <>
QSize pageViewSize<VswrPage>() {
  return {770, 440};
}

template <>
void buildPageView<VswrPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" VSWR, RL, r "));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setSpacing(12);
  frameLayout->addLayout(measures(b));

  auto* middle = new QHBoxLayout;
  middle->setSpacing(20);
  middle->addWidget(powerBalance(b));
  middle->addWidget(b.picture("VSWR_I_Schaltung", kPictureSize), 0, Qt::AlignTop);
  middle->addStretch(1);
  frameLayout->addLayout(middle);

  auto* bottom = new QHBoxLayout;
  bottom->addLayout(impedances(b));
  bottom->addStretch(1);
  frameLayout->addLayout(bottom);

  // Added to the page directly, the frame would be drawn out to the full width; in this row the
  // stretch takes the spare width instead.
  auto* row = new QHBoxLayout;
  row->addWidget(frame);
  row->addStretch(1);
  page->addLayout(row);
  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
