// Page "R - Anpassnetzwerk".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "program.h"
#include "rnetz_page.h"
#include "views.h"

namespace korvan::gui {

namespace {

// Lays out the page for resistive matching networks in L, Pi and T form. buildPageView places the
// inputs, two radio groups and the button in a top row and the outputs beneath. outputs makes one
// grid column per form, with a stack of drawings above the resistor fields. The controls and
// drawings are fetched by name from one Binder.
const QSize kPictureSize(273, 131);
constexpr int kInputWidth = 130;
constexpr int kOutputWidth = 140;

// Drawings at one place; the page shows one of them.
QWidget* pictureStack(Binder& b, const QStringList& names) {
  auto* box = new QWidget;
  // Fixed to the size of one drawing, so the place keeps its size whichever drawing is shown.
  box->setFixedSize(kPictureSize);
  auto* stack = new QGridLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  for (const QString& name : names) stack->addWidget(b.picture(name, kPictureSize), 0, 0);
  return box;
}

// Ten names in two runs: R_I_unsym1 to R_I_unsym5, then R_I_sym1 to R_I_sym5. The first arg fills
// %1 with the kind, the second fills %2 with the number.
QStringList lPictures() {
  QStringList names;
  for (const char* drawing : {"unsym", "sym"})
    for (int number = 1; number <= 5; ++number) names << QStringLiteral("R_I_%1%2").arg(drawing).arg(number);
  return names;
}

QGroupBox* inputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Eingaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z1")), 0, 0);
  grid->addWidget(b.edit("R_E_Z1", kInputWidth), 0, 1);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z2")), 1, 0);
  grid->addWidget(b.edit("R_E_Z2", kInputWidth), 1, 1);
  grid->addWidget(Binder::heading(QStringLiteral("Dämpfung a")), 2, 0);
  grid->addWidget(b.edit("R_E_D", kInputWidth), 2, 1);
  QLabel* minimum = b.label("L_R_Netz_Min_A");
  // Reserves room for the text, so the group does not get narrower while the label is short.
  minimum->setMinimumWidth(180);
  grid->addWidget(minimum, 2, 2);
  return group;
}

QGroupBox* outputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Ausgaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(4);
  const char* captions[] = {"L - Form", "Pi - Form", "T - Form"};
  // Grid column 0 is kept for the resistor names, so entry 0 of the array lands in grid column 1.
  for (int column = 0; column < 3; ++column)
    grid->addWidget(Binder::heading(QString::fromUtf8(captions[column])), 0, column + 1, Qt::AlignHCenter);
  grid->addWidget(pictureStack(b, lPictures()), 1, 1);
  grid->addWidget(pictureStack(b, {"RPi_I_unsym", "RPi_I_sym"}), 1, 2);
  grid->addWidget(pictureStack(b, {"RT_I_unsym", "RT_I_sym"}), 1, 3);
  const char* columns[] = {"L - Glied", "Pi - Form", "T - Form"};
  for (int column = 0; column < 3; ++column)
    grid->addWidget(Binder::heading(QString::fromUtf8(columns[column])), 2, column + 1, Qt::AlignHCenter);
  // One entry per resistor, with a field name for each form. The L form has only R1 and R2, so its
  // R3 entry is null and that cell stays empty; pi and t are used without a check and must be set.
  const struct {
    const char* row;
    const char* l;
    const char* pi;
    const char* t;
  } rows[] = {{"Widerst. R1", "R_E_L_R1", "R_E_Pi_R1", "R_E_T_R1"},
              {"Widerst. R2", "R_E_L_R2", "R_E_Pi_R2", "R_E_T_R2"},
              {"Widerst. R3", nullptr, "R_E_Pi_R3", "R_E_T_R3"}};
  // Rows 0 to 2 hold the captions, the drawings and the second captions; the fields fill rows 3 to
  // 5.
  int r = 3;
  for (const auto& row : rows) {
    grid->addWidget(Binder::heading(QString::fromUtf8(row.row)), r, 0, Qt::AlignRight);
    if (row.l) grid->addWidget(b.edit(row.l, kOutputWidth), r, 1, Qt::AlignHCenter);
    grid->addWidget(b.edit(row.pi, kOutputWidth), r, 2, Qt::AlignHCenter);
    grid->addWidget(b.edit(row.t, kOutputWidth), r, 3, Qt::AlignHCenter);
    ++r;
  }
  return group;
}

}  // namespace

template <>
QSize pageViewSize<RNetzPage>() {
  return {1010, 520};
}

template <>
void buildPageView<RNetzPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" R- Anpassnetzwerk "));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setSpacing(8);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(inputs(b));
  auto* controls = new QGridLayout;
  controls->setVerticalSpacing(4);
  controls->addWidget(b.radioGroup("R_RG_LNetz", 2), 0, 0);
  controls->addWidget(b.radioGroup("R_RG_unsym", 2), 1, 0);
  QPushButton* ui = b.button("R_B_UI");
  ui->setMinimumWidth(90);
  controls->addWidget(ui, 1, 1, Qt::AlignBottom);
  // Row 2 is empty and takes the spare height, which keeps the controls at the top.
  controls->setRowStretch(2, 1);
  top->addLayout(controls);
  top->addStretch(1);
  frameLayout->addLayout(top);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(outputs(b));
  bottom->addStretch(1);
  frameLayout->addLayout(bottom);

  page->addWidget(frame);
  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
