// Page "Pi - Anpassnetzwerk".

#include <QGroupBox>

#include "binder.h"
#include "network_view_parts.h"
#include "pinetz_page.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

namespace {

const QSize kPictureSize(210, 101);

QGroupBox* outputs(Binder& b) {
  return network_view::results(
      b,
      {{{QStringLiteral("Hochpass"),
         network_view::pictureStack(b, kPictureSize, {"Pi_I_Hoch_unsym1", "Pi_I_Hoch_sym1"})},
        {QStringLiteral("Tiefpass"),
         network_view::pictureStack(b, kPictureSize, {"Pi_I_Tief_unsym1", "Pi_I_Tief_sym1"})}}},
      {{"Xp1", {"Pi_E_HP_Xp1", "Pi_E_TP_Xp1"}},
       {"Xs", {"Pi_E_HP_Xs", "Pi_E_TP_Xs"}},
       {"Xp2", {"Pi_E_HP_Xp2", "Pi_E_TP_Xp2"}},
       {"TL", {"Pi_E_HP_TL", "Pi_E_TP_TL"}}});
}

}  // namespace

template <>
QSize pageViewSize<PiNetzPage>() {
  return {930, 530};
}

template <>
void buildPageView<PiNetzPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  network_view::buildPage(container, b, QStringLiteral(" Pi - Anpassnetzwerk  "), "Pi",
                          network_view::bandwidthOrQuality(b, "Pi", "Label100"), outputs(b));
}

}  // namespace korvan::gui
