// Page "RC-Glieder".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "field_edit.h"
#include "program.h"
#include "rc_page.h"
#include "views.h"

namespace korvan::gui {

namespace {

// Builds the page for RC circuits as one row in a frame: radio groups at the left, the grid from
// buildFields in the middle and the drawings at the right. The named controls come from one
// Binder; the code places them and calculates nothing.
constexpr int kFieldWidth = 130;
const QSize kPictureSize(300, 176);

// The returned grid has no parent yet; the caller must add it to a layout, which then owns it.
QGridLayout* buildFields(Binder& b) {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(12);
  // The order here is the order of the rows. b.label takes the name of a label, Binder::text the
  // wording itself.
  const QList<QPair<QLabel*, QString>> rows = {
      {b.label(QStringLiteral("Label30")), QStringLiteral("RC_E_F")},
      {Binder::text(QStringLiteral("Zeitkonstante (s)")), QStringLiteral("RC_E_s")},
      {Binder::text(QStringLiteral("Widerstand R1")), QStringLiteral("RC_E_R1")},
      {Binder::text(QStringLiteral("Kondensator C1")), QStringLiteral("RC_E_C1")},
      {b.label(QStringLiteral("Label33")), QStringLiteral("RC_E_R2")},
      {b.label(QStringLiteral("Label35")), QStringLiteral("RC_E_C2")},
  };
  for (int i = 0; i < rows.size(); ++i) {
    grid->addWidget(rows[i].first, i, 0);
    grid->addWidget(b.edit(rows[i].second, kFieldWidth), i, 1);
  }
  // Row 6, after rows 0 to 5, is empty and takes the spare height, which keeps the fields together
  // at the top.
  grid->setRowStretch(static_cast<int>(rows.size()), 1);
  return grid;
}

}  // namespace

template <>
QSize pageViewSize<RcPage>() {
  return {770, 350};
}

template <>
void buildPageView<RcPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" RC - Glieder "));
  auto* row = new QHBoxLayout(frame);
  row->setSpacing(18);

  auto* choices = new QVBoxLayout;
  choices->addWidget(b.radioGroup(QStringLiteral("RC_RG_Schaltung")));
  choices->addWidget(b.radioGroup(QStringLiteral("RC_RG_Auswahl")));
  choices->addStretch(1);
  row->addLayout(choices);
  row->addLayout(buildFields(b));

  // One picture is visible at a time, in the same place.
  auto* pictures = new QVBoxLayout;
  // A hidden widget takes no room in a box layout, so the visible drawing moves to the top.
  for (const char* picture : {"Image1", "Image32", "Image31"})
    pictures->addWidget(b.picture(QString::fromLatin1(picture), kPictureSize), 0, Qt::AlignTop);
  pictures->addStretch(1);
  row->addLayout(pictures);
  row->addStretch(1);
  page->addWidget(frame);

  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
