// Page "L - Anpassnetzwerk".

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
QWidget* pictureStack(Binder& b, const QString& prefix, const QStringList& letters) {
  auto* box = new QWidget;
  box->setFixedSize(kPictureSize);
  auto* stack = new QGridLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  for (const QString& drawing : {QStringLiteral("unsym"), QStringLiteral("sym")})
    for (const QString& letter : letters)
      stack->addWidget(b.picture(prefix + letter + "_" + drawing, kPictureSize), 0, 0);
  return box;
}

QGroupBox* inputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Eingaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  grid->addWidget(Binder::heading(QStringLiteral("Frequenz F")), 0, 0);
  grid->addWidget(b.edit("L_E_F", kInputWidth), 0, 1);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z1")), 1, 0);
  grid->addWidget(b.edit("L_E_Z1", kInputWidth), 1, 1);
  grid->addWidget(Binder::text(QStringLiteral("j")), 1, 2);
  grid->addWidget(b.edit("L_E_Z1j", kInputWidth), 1, 3);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z2")), 2, 0);
  grid->addWidget(b.edit("L_E_Z2", kInputWidth), 2, 1);
  grid->addWidget(Binder::text(QStringLiteral("j")), 2, 2);
  grid->addWidget(b.edit("L_E_Z2j", kInputWidth), 2, 3);
  grid->addWidget(Binder::heading(QStringLiteral("Güte Induktivität")), 3, 0);
  grid->addWidget(b.edit("L_E_QL", kInputWidth), 3, 1);
  grid->setColumnStretch(4, 1);
  return group;
}

QGroupBox* outputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Ausgaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->addWidget(pictureStack(b, "L_I_Tief", {"b", "d", "f", "h"}), 0, 1, Qt::AlignHCenter);
  grid->addWidget(pictureStack(b, "L_I_Hoch", {"a", "c", "e", "g"}), 0, 2, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Tiefpass")), 1, 1, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Hochpass")), 1, 2, Qt::AlignHCenter);
  const struct {
    const char* row;
    const char* lowPass;
    const char* highPass;
  } rows[] = {{"Xs", "L_E_TP_L", "L_E_HP_C"}, {"Xp", "L_E_TP_C", "L_E_HP_L"}, {"TL", "L_E_TP_TL", "L_E_HP_TL"}};
  int r = 2;
  for (const auto& row : rows) {
    grid->addWidget(Binder::heading(row.row), r, 0, Qt::AlignRight);
    grid->addWidget(b.edit(row.lowPass, kOutputWidth), r, 1, Qt::AlignHCenter);
    grid->addWidget(b.edit(row.highPass, kOutputWidth), r, 2, Qt::AlignHCenter);
    ++r;
  }
  return group;
}

}  // namespace

template <>
QSize pageViewSize<LNetzPage>() {
  return {650, 535};
}

template <>
void buildPageView<LNetzPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" L- Anpassnetzwerk "));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setSpacing(6);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(inputs(b));
  auto* controls = new QVBoxLayout;
  controls->addWidget(b.radioGroup("L_RG_unsym", 2));
  QPushButton* ui = b.button("L_B_UI");
  ui->setMinimumWidth(90);
  controls->addWidget(ui, 0, Qt::AlignLeft);
  controls->addStretch(1);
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
