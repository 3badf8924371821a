// Page "Pi - Anpassnetzwerk".

#include "network_view_parts.h"
#include "pinetz_page.h"
#include "views.h"

namespace korvan::gui {

// Describes the Pi matching page as data: one NetworkPage value, from which the shared buildPage
// makes the widgets, so no layout is done here.
template <>
QSize pageViewSize<PiNetzPage>() {
  return {930, 570};
}

template <>
void buildPageView<PiNetzPage>(QWidget* container, Program& program) {
  // The solutions and the two fields of each row run in the same order, high-pass then low-pass;
  // changing one order alone would put results beside the wrong solution.
  network_view::buildPage(container, program,
                          {.caption = QStringLiteral(" Pi - Anpassnetzwerk  "),
                           .prefix = QStringLiteral("Pi"),
                           .limitCaption = QStringLiteral("Label100"),
                           .pictureSize = {317, 134},
                           .solutions = {{{"Hochpass", {"Pi_I_Hoch_unsym1", "Pi_I_Hoch_sym1"}},
                                          {"Tiefpass", {"Pi_I_Tief_unsym1", "Pi_I_Tief_sym1"}}}},
                           .rows = {{"Xp1", {"Pi_E_HP_Xp1", "Pi_E_TP_Xp1"}},
                                    {"Xs", {"Pi_E_HP_Xs", "Pi_E_TP_Xs"}},
                                    {"Xp2", {"Pi_E_HP_Xp2", "Pi_E_TP_Xp2"}},
                                    {"TL", {"Pi_E_HP_TL", "Pi_E_TP_TL"}}}});
}

}  // namespace korvan::gui
