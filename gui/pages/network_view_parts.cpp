#include "network_view_parts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "model.h"
#include "program.h"
#include "widget_state.h"

namespace korvan::gui::network_view {

namespace {

constexpr int kInputWidth = 115;
constexpr int kResultWidth = 150;

// A panel shows and hides with the model's label of that name: its
// controls in a row after the heading, and a line below them.
QFrame* panel(Binder& b, const QString& name, const QString& heading, const QList<QWidget*>& row,
              QWidget* below = nullptr) {
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  Label& model = b.form().label(name);
  watch(model, frame, [&model, frame] { applyVisible(frame, model.visible()); });
  auto* grid = new QGridLayout(frame);
  grid->setHorizontalSpacing(10);
  grid->addWidget(Binder::heading(heading), 0, 0);
  for (int column = 0; column < row.size(); ++column) grid->addWidget(row[column], 0, column + 1);
  if (below) grid->addWidget(below, 1, 0, 1, int(row.size()) + 1);
  grid->setColumnStretch(int(row.size()) + 1, 1);
  return frame;
}

// " Eingaben ": the frequency, Z1 and Z2 each as real and imaginary part,
// and the quality of the inductors.
QGroupBox* impedanceInputs(Binder& b, const QString& prefix) {
  auto* group = new QGroupBox(QStringLiteral(" Eingaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(5);
  const QString field = prefix + "_E_";
  grid->addWidget(Binder::heading(QStringLiteral("Frequenz F")), 0, 0);
  grid->addWidget(b.edit(field + "F", kInputWidth), 0, 1);
  for (int end = 1; end <= 2; ++end) {
    const QString Z = QStringLiteral("Z%1").arg(end);
    grid->addWidget(Binder::heading("Impedanz " + Z), end, 0);
    grid->addWidget(b.edit(field + Z, kInputWidth), end, 1);
    grid->addWidget(Binder::text(QStringLiteral("j")), end, 2);
    grid->addWidget(b.edit(field + Z + "j", kInputWidth), end, 3);
  }
  grid->addWidget(Binder::heading(QStringLiteral("Güte Induktivität")), 3, 0);
  grid->addWidget(b.edit(field + "QL", kInputWidth), 3, 1);
  grid->setColumnStretch(4, 1);
  return group;
}

// The drawings of one solution at one place.
QWidget* pictureStack(Binder& b, QSize size, const QStringList& pictures) {
  auto* box = new QWidget;
  box->setFixedSize(size);
  auto* stack = new QGridLayout(box);
  stack->setContentsMargins(0, 0, 0, 0);
  for (const QString& picture : pictures) stack->addWidget(b.picture(picture, size), 0, 0);
  return box;
}

// " Ausgaben ": two solutions side by side, each under its drawings and
// heading.
QGroupBox* results(Binder& b, const NetworkPage& page) {
  auto* group = new QGroupBox(QStringLiteral(" Ausgaben "));
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  for (int column = 0; column < 2; ++column) {
    const Solution& solution = page.solutions[column];
    grid->addWidget(pictureStack(b, page.pictureSize, solution.pictures), 0, column + 1, Qt::AlignHCenter);
    grid->addWidget(Binder::heading(solution.heading), 1, column + 1, Qt::AlignHCenter);
  }
  int r = 2;
  for (const ResultRow& row : page.rows) {
    grid->addWidget(Binder::heading(row.name), r, 0, Qt::AlignRight);
    for (int column = 0; column < 2; ++column)
      grid->addWidget(b.edit(row.fields[column], kResultWidth), r, column + 1, Qt::AlignHCenter);
    ++r;
  }
  return group;
}

// The choice between bandwidth and operating quality, with its two panels
// at one place: the bandwidth with the caption of its limit, or the
// operating quality with its "min."/"Eingabe".
QWidget* bandwidthOrQuality(Binder& b, const QString& prefix, const QString& limitCaption) {
  auto* box = new QWidget;
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(b.radioGroup(prefix + "_RG_Auswahl", 2));
  auto* panels = new QGridLayout;
  QLabel* limit = b.label(limitCaption);
  limit->setMinimumWidth(190);
  panels->addWidget(
      panel(b, prefix + "_RG_Bandbreite", QStringLiteral("Bandbreite"), {b.edit(prefix + "_E_B", kInputWidth), limit}),
      0, 0);
  panels->addWidget(panel(b, prefix + "_RG_Betriebsguete", QStringLiteral("Betriebsgüte"),
                          {b.edit(prefix + "_E_Q", kInputWidth), b.radioGroup(prefix + "_RG_Einvorgabe", 2)}),
                    0, 0);
  column->addLayout(panels);
  return box;
}

}  // namespace

void buildPage(QWidget* container, Program& program, const NetworkPage& networkPage) {
  Binder b(program.mainWindow());
  const QString& prefix = networkPage.prefix;
  auto* page = new QVBoxLayout(container);
  auto* frame = new QGroupBox(networkPage.caption);
  auto* frameLayout = new QVBoxLayout(frame);
  frameLayout->setSpacing(6);

  auto* top = new QHBoxLayout;
  top->setSpacing(16);
  top->addWidget(impedanceInputs(b, prefix), 0, Qt::AlignTop);
  if (!networkPage.limitCaption.isEmpty())
    top->addWidget(bandwidthOrQuality(b, prefix, networkPage.limitCaption), 0, Qt::AlignTop);
  top->addStretch(1);
  frameLayout->addLayout(top);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(results(b, networkPage));
  // The drawing and the listing window beside the results they concern.
  auto* drawing = new QVBoxLayout;
  drawing->addWidget(b.radioGroup(prefix + "_RG_unsym", 2));
  QPushButton* ui = b.button(prefix + "_B_UI");
  ui->setMinimumWidth(90);
  drawing->addWidget(ui, 0, Qt::AlignLeft);
  QPushButton* analyse = b.button(prefix + "_B_Analyse");
  analyse->setMinimumWidth(90);
  drawing->addWidget(analyse, 0, Qt::AlignLeft);
  drawing->addStretch(1);
  bottom->addLayout(drawing);
  bottom->addStretch(1);
  frameLayout->addLayout(bottom);

  page->addWidget(frame);
  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui::network_view
