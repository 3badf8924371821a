// Page "XL / XC".

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "binder.h"
#include "field_edit.h"
#include "program.h"
#include "views.h"
#include "xlxc_page.h"

namespace korvan::gui {

namespace {

struct HalfLayout {
  QString caption;
  QString prefix;     // XL or XC
  QString component;  // L or C
  QString componentCaption;
  QString group;
  QString picture;
};

QGroupBox* buildHalf(Binder& b, const HalfLayout& half) {
  auto* box = new QGroupBox(half.caption);
  auto* row = new QHBoxLayout(box);
  row->setSpacing(14);

  const auto fields = [&](const QList<QPair<QString, QString>>& rows) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    for (int i = 0; i < rows.size(); ++i) {
      grid->addWidget(Binder::text(rows[i].first), i, 0);
      grid->addWidget(b.edit(half.prefix + "_E_" + rows[i].second, 105), i, 1);
    }
    grid->setRowStretch(static_cast<int>(rows.size()), 1);
    return grid;
  };
  row->addLayout(fields({{"Frequenz  F", "F"},
                         {half.componentCaption + "  " + half.component, half.component},
                         {"Blindwiderstand  X", "X"}}));
  row->addLayout(fields({{"Scheinwiderstand  Z", "Z"}, {"Bauteil Güte  Q", "Q"}, {"Widerstand  R", "R"}}));

  row->addWidget(b.radioGroup(half.group), 0, Qt::AlignTop);
  row->addWidget(b.picture(half.picture, QSize(192, 101)), 0, Qt::AlignVCenter);
  row->addStretch(1);
  return box;
}

}  // namespace

template <>
QSize pageViewSize<XlxcPage>() {
  return {960, 430};
}

template <>
void buildPageView<XlxcPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  auto* page = new QVBoxLayout(container);

  auto* frame = new QGroupBox(QStringLiteral(" Blind- und Scheinwiderstände von Induktivitäten und Kapazitäten "));
  auto* halves = new QVBoxLayout(frame);
  halves->setSpacing(10);
  halves->addWidget(buildHalf(b, {QStringLiteral(" Induktivität "), "XL", "L", QStringLiteral("Induktivität"),
                                  "XLXC_RG_XL", "XL_I_Ersatzschaltbild"}));
  halves->addWidget(buildHalf(b, {QStringLiteral(" Kapazität "), "XC", "C", QStringLiteral("Kapazität"), "XLXC_RG_XC",
                                  "XC_I_Ersatzschaltbild"}));
  page->addWidget(frame);

  Binder::addPageFooter(page, QStringLiteral("Berechnung nach Drücken der Enter-Taste"));
}

}  // namespace korvan::gui
