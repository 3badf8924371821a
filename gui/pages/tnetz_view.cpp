// Page "T - Anpassnetzwerk".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "program.h"
#include "registry.h"
#include "views.h"

namespace korvan::gui {

namespace {

const QSize kPictureSize(273, 131);
constexpr int kInputWidth = 115;
constexpr int kOutputWidth = 150;

// The eight drawings of one solution at one place; the page shows one.
QWidget* pictureStack(Binder& b, const QString& prefix) {
  auto* box = new QWidget;
  box->setFixedSize(kPictureSize);
  auto* stack = new QGridLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  for (const QString& drawing : {QStringLiteral("unsym"), QStringLiteral("sym")})
    for (const QString& number : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")})
      stack->addWidget(b.picture(prefix + drawing + number, kPictureSize), 0, 0);
  return box;
}

// A panel of the bandwidth-or-quality choice: the model's container, a
// label without text, holding the panel's controls.
QWidget* panel(Binder& b, const QString& name, const QString& heading, const QList<QWidget*>& controls) {
  QLabel* box = b.label(name);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(Binder::heading(heading), 0, 0);
  // The field beside the heading, the rest below it.
  grid->addWidget(controls.front(), 0, 1);
  for (int row = 1; row < controls.size(); ++row) grid->addWidget(controls[row], row, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  // A label sizes itself by its text; the panel by what it holds.
  box->setMinimumSize(grid->sizeHint());
  return box;
}

QGroupBox* inputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Eingaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  grid->addWidget(Binder::heading(QStringLiteral("Frequenz F")), 0, 0);
  grid->addWidget(b.edit("T_E_F", kInputWidth), 0, 1);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z1")), 1, 0);
  grid->addWidget(b.edit("T_E_Z1", kInputWidth), 1, 1);
  grid->addWidget(Binder::text(QStringLiteral("j")), 1, 2);
  grid->addWidget(b.edit("T_E_Z1j", kInputWidth), 1, 3);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z2")), 2, 0);
  grid->addWidget(b.edit("T_E_Z2", kInputWidth), 2, 1);
  grid->addWidget(Binder::text(QStringLiteral("j")), 2, 2);
  grid->addWidget(b.edit("T_E_Z2j", kInputWidth), 2, 3);
  grid->addWidget(Binder::heading(QStringLiteral("Güte Induktivität")), 3, 0);
  grid->addWidget(b.edit("T_E_QL", kInputWidth), 3, 1);

  grid->setColumnStretch(4, 1);
  return group;
}

// The bandwidth-or-quality choice: the selection, then the two panels,
// which share one place.
QWidget* choice(Binder& b) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(b.radioGroup("T_RG_Auswahl", 2));
  auto* panels = new QWidget;
  auto* stack = new QGridLayout(panels);
  stack->setContentsMargins(0, 0, 0, 0);
  QLabel* limit = b.label("Label173");
  limit->setMinimumWidth(190);
  stack->addWidget(panel(b, "T_RG_Bandbreite", QStringLiteral("Bandbreite"), {b.edit("T_E_B", kInputWidth), limit}), 0,
                   0);
  stack->addWidget(panel(b, "T_RG_Betriebsguete", QStringLiteral("Betriebsgüte"),
                         {b.edit("T_E_Q", kInputWidth), b.radioGroup("T_RG_Einvorgabe", 2)}),
                   0, 0);
  column->addWidget(panels);
  return box;
}

QGroupBox* outputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Ausgaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->addWidget(pictureStack(b, "T_I_Hoch_"), 0, 1, Qt::AlignHCenter);
  grid->addWidget(pictureStack(b, "T_I_Tief_"), 0, 2, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Hochpass")), 1, 1, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Tiefpass")), 1, 2, Qt::AlignHCenter);
  const struct {
    const char* row;
    const char* highPass;
    const char* lowPass;
  } rows[] = {{"Xs1", "T_E_HP_Xs1", "T_E_TP_Xs1"},
              {"Xp", "T_E_HP_Xp", "T_E_TP_Xp"},
              {"Xs2", "T_E_HP_Xs2", "T_E_TP_Xs2"},
              {"TL", "T_E_HP_TL", "T_E_TP_TL"}};
  int r = 2;
  for (const auto& row : rows) {
    grid->addWidget(Binder::heading(row.row), r, 0, Qt::AlignRight);
    grid->addWidget(b.edit(row.highPass, kOutputWidth), r, 1, Qt::AlignHCenter);
    grid->addWidget(b.edit(row.lowPass, kOutputWidth), r, 2, Qt::AlignHCenter);
    ++r;
  }
  return group;
}

}  // namespace

template <>
QSize pageViewSize<TNetzPage>() {
  return {820, 570};
}

template <>
void buildPageView<TNetzPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" T - Anpassnetzwerk "));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setSpacing(6);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(inputs(b));
  auto* controls = new QVBoxLayout;
  controls->addWidget(choice(b));
  controls->addStretch(1);
  top->addLayout(controls);
  top->addStretch(1);
  frameLayout->addLayout(top);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(outputs(b));
  // The drawing and the listing window beside the results they concern.
  auto* drawing = new QVBoxLayout;
  drawing->addWidget(b.radioGroup("T_RG_unsym", 2));
  QPushButton* ui = b.button("T_B_UI");
  ui->setMinimumWidth(90);
  drawing->addWidget(ui, 0, Qt::AlignLeft);
  drawing->addStretch(1);
  bottom->addLayout(drawing);
  bottom->addStretch(1);
  frameLayout->addLayout(bottom);

  page->addWidget(frame);
  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
