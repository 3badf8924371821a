// Page "L - Anpassnetzwerk".

#include <QGroupBox>

#include "binder.h"
#include "lnetz_page.h"
#include "network_view_parts.h"
#include "program.h"
#include "views.h"

namespace korvan::gui {

namespace {

const QSize kPictureSize(230, 110);

// The eight drawings of one solution; the page shows one.
QWidget* pictureStack(Binder& b, const QString& prefix, const QStringList& letters) {
  QStringList pictures;
  for (const QString& drawing : {QStringLiteral("unsym"), QStringLiteral("sym")})
    for (const QString& letter : letters) pictures << prefix + letter + "_" + drawing;
  return network_view::pictureStack(b, kPictureSize, pictures);
}

QGroupBox* outputs(Binder& b) {
  return network_view::results(
      b,
      {{{QStringLiteral("Tiefpass"), pictureStack(b, "L_I_Tief", {"b", "d", "f", "h"})},
        {QStringLiteral("Hochpass"), pictureStack(b, "L_I_Hoch", {"a", "c", "e", "g"})}}},
      {{"Xs", {"L_E_TP_L", "L_E_HP_C"}}, {"Xp", {"L_E_TP_C", "L_E_HP_L"}}, {"TL", {"L_E_TP_TL", "L_E_HP_TL"}}});
}

}  // namespace

template <>
QSize pageViewSize<LNetzPage>() {
  return {730, 510};
}

template <>
void buildPageView<LNetzPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  network_view::buildPage(container, b, QStringLiteral(" L- Anpassnetzwerk "), "L", nullptr, outputs(b));
}

}  // namespace korvan::gui
