// Page "PI / T Att".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "pit_page.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

namespace {

// Lays out the page for Pi and T attenuators with equal input and output impedance. buildPageView
// makes one Binder and hands it to the helpers, which ask it by name for fields, button and
// drawings and return finished boxes. Inputs and results stand side by side, with the drawings
// below them. Nothing is calculated here; the code only places widgets.
const QSize kPictureSize(273, 131);
constexpr int kInputWidth = 130;
constexpr int kOutputWidth = 150;

// The unbalanced and the balanced drawing at one place; the page shows one.
QWidget* pictureStack(Binder& b, const QString& unbalanced, const QString& balanced) {
  auto* box = new QWidget;
  // The fixed size keeps the place as large as one drawing, so the layout around it does not move
  // when the page switches between the two.
  box->setFixedSize(kPictureSize);
  auto* stack = new QGridLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  // Both drawings go into cell (0, 0), where a grid lets widgets overlap; a second cell would set
  // them side by side.
  stack->addWidget(b.picture(unbalanced, kPictureSize), 0, 0);
  stack->addWidget(b.picture(balanced, kPictureSize), 0, 0);
  return box;
}

QGroupBox* inputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Eingaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  grid->addWidget(Binder::heading(QStringLiteral("Dämpfung")), 0, 0);
  grid->addWidget(Binder::text(QStringLiteral("a")), 0, 1);
  grid->addWidget(b.edit("PiT_E_dB", kInputWidth), 0, 2);
  grid->addWidget(Binder::heading(QStringLiteral("Abschlußimpedanz")), 1, 0);
  grid->addWidget(Binder::text(QStringLiteral("Z")), 1, 1);
  grid->addWidget(b.edit("PiT_E_Z", kInputWidth), 1, 2);
  // Row 2, column 0, one row high and three columns wide, so the choice runs under caption, symbol
  // and field.
  grid->addWidget(b.radioGroup("PiT_RG_unsym", 2), 2, 0, 1, 3);
  return group;
}

// Column 0 names the resistor, column 1 holds the Pi values and column 2 the T values. R2 and R3
// share one row, with a single field per circuit.
QGroupBox* outputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Ausgaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(6);
  grid->addWidget(Binder::heading(QStringLiteral("Pi-Dämpfungsglied ")), 0, 1, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("T-Dämpfungsglied ")), 0, 2, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Widerstand R1")), 1, 0, Qt::AlignRight);
  grid->addWidget(b.edit("PiT_Pi_E_R_R1", kOutputWidth), 1, 1, Qt::AlignHCenter);
  grid->addWidget(b.edit("PiT_T_E_R_R1", kOutputWidth), 1, 2, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Widerstand R2, R3")), 2, 0, Qt::AlignRight);
  grid->addWidget(b.edit("PiT_Pi_E_R_R23", kOutputWidth), 2, 1, Qt::AlignHCenter);
  grid->addWidget(b.edit("PiT_T_E_R_R23", kOutputWidth), 2, 2, Qt::AlignHCenter);
  QPushButton* ui = b.button("PiT_B_UI");
  ui->setMinimumWidth(90);
  // Spans columns 1 and 2, which centres the button beneath both result columns rather than under
  // one.
  grid->addWidget(ui, 3, 1, 1, 2, Qt::AlignHCenter);
  return group;
}

QWidget* pictures(Binder& b) {
  auto* box = new QWidget;
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(20);
  grid->addWidget(Binder::heading(QStringLiteral("Pi-Dämpfungsglied ")), 0, 0, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("T-Dämpfungsglied")), 0, 1, Qt::AlignHCenter);
  grid->addWidget(pictureStack(b, "PiT_I_Pi_unsym", "PiT_I_Pi_sym"), 1, 0);
  grid->addWidget(pictureStack(b, "PiT_I_T_unsym", "PiT_I_T_sym"), 1, 1);
  return box;
}

}  // namespace

template <>
QSize pageViewSize<PiTPage>() {
  return {850, 430};
}

template <>
void buildPageView<PiTPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" PI / T - Dämpfungsglieder (Zin = Zout)"));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setSpacing(8);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(inputs(b));
  top->addWidget(outputs(b));
  // The stretch takes the spare width, so the two groups stay together at the left.
  top->addStretch(1);
  frameLayout->addLayout(top);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(pictures(b));
  bottom->addStretch(1);
  frameLayout->addLayout(bottom);

  page->addWidget(frame);
  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
