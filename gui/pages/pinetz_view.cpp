// Page "Pi - Anpassnetzwerk".

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "model.h"
#include "program.h"
#include "registry.h"
#include "views.h"
#include "widget_state.h"

namespace korvan::gui {

namespace {

const QSize kPictureSize(317, 134);
constexpr int kInputWidth = 115;
constexpr int kOutputWidth = 150;

// A panel of the page: its frame shows and hides with the label that names
// it; the controls inside follow their own state.
QFrame* panel(Binder& b, const QString& name, QGridLayout*& grid) {
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(10);
  Label& model = b.form().label(name);
  watch(model, frame, [&model, frame] { applyVisible(frame, model.visible()); });
  QLabel* caption = b.label(name);
  QFont font = caption->font();
  font.setBold(true);
  caption->setFont(font);
  grid->addWidget(caption, 0, 0);
  return frame;
}

QGroupBox* inputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Eingaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  grid->addWidget(Binder::heading(QStringLiteral("Frequenz F")), 0, 0);
  grid->addWidget(b.edit("Pi_E_F", kInputWidth), 0, 1);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z1")), 1, 0);
  grid->addWidget(b.edit("Pi_E_Z1", kInputWidth), 1, 1);
  grid->addWidget(Binder::text(QStringLiteral("j")), 1, 2);
  grid->addWidget(b.edit("Pi_E_Z1j", kInputWidth), 1, 3);
  grid->addWidget(Binder::heading(QStringLiteral("Impedanz Z2")), 2, 0);
  grid->addWidget(b.edit("Pi_E_Z2", kInputWidth), 2, 1);
  grid->addWidget(Binder::text(QStringLiteral("j")), 2, 2);
  grid->addWidget(b.edit("Pi_E_Z2j", kInputWidth), 2, 3);
  grid->addWidget(Binder::heading(QStringLiteral("Güte Induktivität")), 3, 0);
  grid->addWidget(b.edit("Pi_E_QL", kInputWidth), 3, 1);
  grid->setColumnStretch(4, 1);
  return group;
}

// The choice between bandwidth and operating quality, and the two panels
// at one place.
QWidget* bandwidthOrQuality(Binder& b) {
  auto* box = new QWidget;
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(b.radioGroup("Pi_RG_Auswahl"));

  auto* place = new QGridLayout;
  QGridLayout* grid = nullptr;
  QFrame* bandwidth = panel(b, "Pi_RG_Bandbreite", grid);
  grid->addWidget(b.edit("Pi_E_B", kInputWidth), 0, 1);
  grid->addWidget(b.label("Label100"), 1, 0, 1, 2);
  place->addWidget(bandwidth, 0, 0);
  QFrame* quality = panel(b, "Pi_RG_Betriebsguete", grid);
  grid->addWidget(b.radioGroup("Pi_RG_Einvorgabe", 2), 1, 0);
  grid->addWidget(b.edit("Pi_E_Q", kInputWidth), 1, 1, Qt::AlignBottom);
  place->addWidget(quality, 0, 0);
  layout->addLayout(place);
  layout->addStretch(1);
  return box;
}

QWidget* pictureStack(Binder& b, const QString& unbalanced, const QString& balanced) {
  auto* box = new QWidget;
  box->setFixedSize(kPictureSize);
  auto* stack = new QGridLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->addWidget(b.picture(unbalanced, kPictureSize), 0, 0);
  stack->addWidget(b.picture(balanced, kPictureSize), 0, 0);
  return box;
}

QGroupBox* outputs(Binder& b) {
  auto* group = new QGroupBox(QStringLiteral(" Ausgaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  grid->addWidget(pictureStack(b, "Pi_I_Hoch_unsym1", "Pi_I_Hoch_sym1"), 0, 1, Qt::AlignHCenter);
  grid->addWidget(pictureStack(b, "Pi_I_Tief_unsym1", "Pi_I_Tief_sym1"), 0, 2, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Hochpass")), 1, 1, Qt::AlignHCenter);
  grid->addWidget(Binder::heading(QStringLiteral("Tiefpass")), 1, 2, Qt::AlignHCenter);
  const struct {
    const char* row;
    const char* highPass;
    const char* lowPass;
  } rows[] = {{"Xp1", "Pi_E_HP_Xp1", "Pi_E_TP_Xp1"},
              {"Xs", "Pi_E_HP_Xs", "Pi_E_TP_Xs"},
              {"Xp2", "Pi_E_HP_Xp2", "Pi_E_TP_Xp2"},
              {"TL", "Pi_E_HP_TL", "Pi_E_TP_TL"}};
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
QSize pageViewSize<PiNetzPage>() {
  return {930, 570};
}

template <>
void buildPageView<PiNetzPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" Pi - Anpassnetzwerk  "));
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setSpacing(6);

  // Inputs on the left; the bandwidth or quality, the drawing and "U / I"
  // beside them, so the outputs with their pictures keep their height.
  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(inputs(b), 0, Qt::AlignTop);
  auto* right = new QVBoxLayout;
  right->addWidget(bandwidthOrQuality(b));
  auto* controls = new QHBoxLayout;
  controls->addWidget(b.radioGroup("Pi_RG_unsym", 2));
  QPushButton* ui = b.button("Pi_B_UI");
  ui->setMinimumWidth(90);
  controls->addWidget(ui, 0, Qt::AlignVCenter);
  controls->addStretch(1);
  right->addLayout(controls);
  right->addStretch(1);
  top->addLayout(right);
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
