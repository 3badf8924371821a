// Page "Par-/Ser-Trans.".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "field_edit.h"
#include "program.h"
#include "ps_page.h"
#include "views.h"

namespace korvan::gui {

namespace {

// Builds the page that converts between a parallel and a series circuit at one frequency.
// buildPageView puts the frequency field on top and calls buildSide twice with the same Binder.
// The two calls differ only in the SideLayout they pass, so both halves have the same rows and
// columns. By their hints, both halves take input as well as show results.
constexpr int kFieldWidth = 130;
const QSize kPictureSize(220, 130);

// What differs between the two halves. It is filled by position in buildPageView, and as all five
// members are strings, the compiler would not notice two of them being swapped.
struct SideLayout {
  QString caption;
  QString hint;
  QString picture;
  QString side;     // p or s
  QString between;  // between R and j X: nothing (parallel) or "+" (series)
};

QGroupBox* buildSide(Binder& b, const SideLayout& layout) {
  // Joins prefix, quantity and side: field("R") gives PS_E_Rp for side "p" and PS_E_Rs for side
  // "s".
  const auto field = [&](const QString& quantity) { return "PS_E_" + quantity + layout.side; };
  auto* box = new QGroupBox(layout.caption);
  box->setToolTip(layout.hint);
  auto* column = new QVBoxLayout(box);
  column->setSpacing(12);
  column->addWidget(b.picture(layout.picture, kPictureSize), 0, Qt::AlignHCenter);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(12);
  grid->addWidget(Binder::text("R" + layout.side), 0, 0);
  grid->addWidget(b.edit(field("R"), kFieldWidth), 0, 1);
  // The parallel side passes an empty text here; the minimum width of 16 set for column 2 below
  // still keeps the R field apart from j X.
  grid->addWidget(Binder::text(layout.between), 0, 2, Qt::AlignCenter);
  grid->addWidget(Binder::text(QStringLiteral("j X")), 0, 3);
  grid->addWidget(b.edit(field("X"), kFieldWidth), 0, 4);
  // The reactance as the inductance or the capacitance that has it.
  grid->addWidget(Binder::text("L" + layout.side), 1, 3);
  grid->addWidget(b.edit(field("L"), kFieldWidth), 1, 4);
  grid->addWidget(Binder::text(QStringLiteral("OR")), 2, 4, Qt::AlignCenter);
  grid->addWidget(Binder::text("C" + layout.side), 3, 3);
  grid->addWidget(b.edit(field("C"), kFieldWidth), 3, 4);
  grid->setColumnMinimumWidth(2, 16);
  // Column 5 is empty and takes the spare width, so the fields stay at the left.
  grid->setColumnStretch(5, 1);
  column->addLayout(grid);
  column->addStretch(1);
  return box;
}

}  // namespace

template <>
QSize pageViewSize<PsPage>() {
  return {790, 440};
}

template <>
void buildPageView<PsPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" Parallel- / Serientransformation "));
  auto* column = new QVBoxLayout(frame);
  column->setSpacing(12);

  auto* frequency = new QHBoxLayout;
  frequency->addWidget(
      Binder::text(QStringLiteral("Die Umrechnung ist nur für diese Frequenz gültig!       Frequenz")));
  frequency->addWidget(b.edit(QStringLiteral("PS_E_F"), kFieldWidth));
  frequency->addStretch(1);
  column->addLayout(frequency);

  auto* sides = new QHBoxLayout;
  sides->addWidget(buildSide(
      b, {QStringLiteral(" Parallelschaltung "), QStringLiteral("Ein- und Ausgabe der Werte der Parallelschaltung"),
          QStringLiteral("PS_I_Parallel"), QStringLiteral("p"), QString()}));
  sides->addWidget(buildSide(
      b, {QStringLiteral(" Serienschaltung "), QStringLiteral("Ein- und Ausgabe der Werte der Serienschaltung"),
          QStringLiteral("PS_I_Serie"), QStringLiteral("s"), QStringLiteral("+")}));
  column->addLayout(sides);
  page->addWidget(frame);

  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
