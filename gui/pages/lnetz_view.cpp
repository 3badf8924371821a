// Page "L - Anpassnetzwerk".

#include "lnetz_page.h"
#include "network_view_parts.h"
#include "views.h"

namespace korvan::gui {

namespace {

// The eight drawings of one solution, one for each side the shunt element
// stands on and each sign of the ends' reactances.
QStringList drawings(const QString& solution, const QStringList& letters) {
  QStringList names;
  for (const QString& drawing : {QStringLiteral("unsym"), QStringLiteral("sym")})
    for (const QString& letter : letters) names << "L_I_" + solution + letter + "_" + drawing;
  return names;
}

}  // namespace

template <>
QSize pageViewSize<LNetzPage>() {
  return {810, 535};
}

template <>
void buildPageView<LNetzPage>(QWidget* container, Program& program) {
  network_view::buildPage(
      container, program,
      {.caption = QStringLiteral(" L- Anpassnetzwerk "),
       .prefix = QStringLiteral("L"),
       .pictureSize = {273, 131},
       .solutions = {{{"Tiefpass", drawings("Tief", {"b", "d", "f", "h"})},
                      {"Hochpass", drawings("Hoch", {"a", "c", "e", "g"})}}},
       .rows = {
           {"Xs", {"L_E_TP_L", "L_E_HP_C"}}, {"Xp", {"L_E_TP_C", "L_E_HP_L"}}, {"TL", {"L_E_TP_TL", "L_E_HP_TL"}}}});
}

}  // namespace korvan::gui
