// Page "LC-Schwingkreis".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "binder.h"
#include "field_edit.h"
#include "lc_page.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

namespace {

constexpr int kFieldWidth = 120;
// Used for the box and for each drawing in it, so the two cannot differ.
const QSize kPictureSize(272, 152);

// What distinguishes the two halves. The two label names follow no common pattern, so they are
// passed whole, while the other names are formed from the infix.
struct HalfLayout {
  QString caption;
  QString infix;  // R or P
  QString qbLabel;
  QString tlLabel;
};

QGroupBox* buildHalf(Binder& b, const HalfLayout& half) {
  // Builds a control's name from its kind, the half's infix and the quantity: "E" and "F" with
  // infix "R" give LC_E_R_F. Both halves must therefore have controls of the same names apart from
  // the infix.
  const auto name = [&](const QString& kind, const QString& quantity) {
    return "LC_" + kind + "_" + half.infix + "_" + quantity;
  };
  auto* box = new QGroupBox(half.caption);
  auto* column = new QVBoxLayout(box);
  column->setSpacing(8);

  // The items of the " berechnen " group name the fields beside them.
  auto* top = new QHBoxLayout;
  QGroupBox* select = b.radioGroup(name("RG", "Auswahl"));
  // The fields go into column 1 of the radio group's own grid, so each shares a row with its item.
  // The list must keep the order of the items, and the fields are created only if the group's
  // layout is a grid.
  if (auto* grid = qobject_cast<QGridLayout*>(select->layout())) {
    grid->setVerticalSpacing(8);
    const QStringList quantities{"F", "L", "C"};
    for (int i = 0; i < quantities.size(); ++i) grid->addWidget(b.edit(name("E", quantities[i]), kFieldWidth), i, 1);
  }
  top->addWidget(select);

  auto* inductor = new QGroupBox(QStringLiteral(" Induktivität "));
  auto* losses = new QGridLayout(inductor);
  losses->setVerticalSpacing(8);
  losses->addWidget(Binder::text(QStringLiteral("QL")), 0, 0);
  losses->addWidget(b.edit(name("E", "Q"), kFieldWidth), 0, 1);
  losses->addWidget(Binder::text(QStringLiteral("Rv")), 1, 0);
  losses->addWidget(b.edit(name("E", "R"), kFieldWidth), 1, 1);
  losses->setRowStretch(2, 1);
  top->addWidget(inductor);
  column->addLayout(top);

  column->addWidget(b.radioGroup(name("RG", "Schaltung"), 3));

  // One picture is visible at a time; source and load beside it.
  // The three drawings share one place, so that choosing another circuit
  // moves nothing beside it.
  auto* circuit = new QHBoxLayout;
  auto* drawings = new QWidget;
  // The fixed size keeps the place of the drawing even while none of the three is shown.
  drawings->setFixedSize(kPictureSize);
  auto* drawingStack = new QGridLayout(drawings);
  drawingStack->setContentsMargins(0, 0, 0, 0);
  for (const char* picture : {"LC", "RLC", "RLCR"})
    drawingStack->addWidget(b.picture(name("I", picture), kPictureSize), 0, 0);
  circuit->addWidget(drawings);
  auto* sourceAndLoad = new QGridLayout;
  sourceAndLoad->setVerticalSpacing(8);
  sourceAndLoad->addWidget(b.label(name("L", "Rs")), 0, 0);
  sourceAndLoad->addWidget(b.edit(name("E", "Rs"), 105), 0, 1);
  sourceAndLoad->addWidget(b.label(name("L", "RL")), 1, 0);
  sourceAndLoad->addWidget(b.edit(name("E", "RL"), 105), 1, 1);
  sourceAndLoad->setRowStretch(2, 1);
  circuit->addLayout(sourceAndLoad);
  circuit->addStretch(1);
  column->addLayout(circuit);

  auto* results = new QGridLayout;
  results->setHorizontalSpacing(8);
  results->setVerticalSpacing(8);
  results->addWidget(Binder::text(QStringLiteral("Zo")), 0, 0);
  results->addWidget(b.edit(name("E", "Zo"), kFieldWidth), 0, 1);
  results->addWidget(b.label(half.qbLabel), 0, 3);
  results->addWidget(b.edit(name("E", "QB"), kFieldWidth), 0, 4);
  results->addWidget(Binder::text(QStringLiteral("BW")), 1, 0);
  results->addWidget(b.edit(name("E", "BW"), kFieldWidth), 1, 1);
  results->addWidget(b.label(half.tlLabel), 1, 3);
  results->addWidget(b.edit(name("E", "TL"), kFieldWidth), 1, 4);
  // Column 2 is an empty gap between the two pairs of results, and column 5 takes the spare width.
  results->setColumnMinimumWidth(2, 12);
  results->setColumnStretch(5, 1);
  column->addLayout(results);
  column->addStretch(1);

  // A hidden control keeps its room, so that the half asks for as much in
  // every circuit.
  for (QWidget* widget : box->findChildren<QWidget*>()) {
    // This has to come after all controls are placed, since findChildren sees only widgets that
    // already belong to the box; a control added later would give up its room when hidden. The
    // policy is read and written back to keep its other settings.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
  }
  return box;
}

}  // namespace

template <>
QSize pageViewSize<LcPage>() {
  // Size at the reference font, wide enough for two halves side by side.
  return {960, 570};
}

template <>
void buildPageView<LcPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" LC - Schwingkreis (Resonanzfall) "));
  auto* halves = new QHBoxLayout(frame);
  // Filled by position: caption, infix, then the labels in front of the QB and TL fields.
  QGroupBox* series = buildHalf(b, {QStringLiteral(" Reihenkreis "), "R", "Label23", "Label64"});
  QGroupBox* parallel = buildHalf(b, {QStringLiteral(" Parallelkreis "), "P", "Label108", "Label39"});
  // Two equal halves that take no notice of what they hold: a change in one
  // half never moves the other.
  const int halfWidth = std::max(series->sizeHint().width(), parallel->sizeHint().width());
  for (QGroupBox* half : {series, parallel}) {
    half->setMinimumWidth(halfWidth);
    // Ignored drops the width hint from the layout, so the equal stretch factors alone divide the
    // row; the minimum width set above still holds.
    half->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    halves->addWidget(half, 1);
  }
  page->addWidget(frame);

  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
