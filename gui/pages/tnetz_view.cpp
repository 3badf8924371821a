// Page "T - Anpassnetzwerk".

#include "network_view_parts.h"
#include "tnetz_page.h"
#include "views.h"

namespace korvan::gui {

namespace {

// The eight drawings of one solution, by the kinds of its elements.
QStringList drawings(const QString& solution) {
  // For "Hoch" the list is T_I_Hoch_unsym1, 2, 5 and 6, then the same numbers with sym: 2 x 4 = 8
  // names.
  QStringList names;
  // The numbers skip 3 and 4, so they are listed rather than counted.
  for (const QString& drawing : {QStringLiteral("unsym"), QStringLiteral("sym")})
    for (const QString& number : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")})
      names << "T_I_" + solution + "_" + drawing + number;
  return names;
}

}  // namespace

template <>
QSize pageViewSize<TNetzPage>() {
  return {920, 570};
}

template <>
void buildPageView<TNetzPage>(QWidget* container, Program& program) {
  // The high-pass is the first solution, so the HP field comes first in each row and the TP field
  // second; turning round one order alone would show values beside the wrong solution.
  network_view::buildPage(container, program,
                          {.caption = QStringLiteral(" T - Anpassnetzwerk "),
                           .prefix = QStringLiteral("T"),
                           .limitCaption = QStringLiteral("Label173"),
                           .pictureSize = {273, 131},
                           .solutions = {{{"Hochpass", drawings("Hoch")}, {"Tiefpass", drawings("Tief")}}},
                           .rows = {{"Xs1", {"T_E_HP_Xs1", "T_E_TP_Xs1"}},
                                    {"Xp", {"T_E_HP_Xp", "T_E_TP_Xp"}},
                                    {"Xs2", {"T_E_HP_Xs2", "T_E_TP_Xs2"}},
                                    {"TL", {"T_E_HP_TL", "T_E_TP_TL"}}}});
}

}  // namespace korvan::gui
