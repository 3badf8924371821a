// Page "T - Anpassnetzwerk".

#include <QGroupBox>

#include "binder.h"
#include "network_view_parts.h"
#include "program.h"
#include "tnetz_page.h"
#include "views.h"

namespace korvan::gui {

namespace {

const QSize kPictureSize(210, 100);

// The eight drawings of one solution; the page shows one.
QWidget* pictureStack(Binder& b, const QString& prefix) {
  QStringList pictures;
  for (const QString& drawing : {QStringLiteral("unsym"), QStringLiteral("sym")})
    for (const QString& number : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6")})
      pictures << prefix + drawing + number;
  return network_view::pictureStack(b, kPictureSize, pictures);
}

QGroupBox* outputs(Binder& b) {
  return network_view::results(b,
                               {{{QStringLiteral("Hochpass"), pictureStack(b, "T_I_Hoch_")},
                                 {QStringLiteral("Tiefpass"), pictureStack(b, "T_I_Tief_")}}},
                               {{"Xs1", {"T_E_HP_Xs1", "T_E_TP_Xs1"}},
                                {"Xp", {"T_E_HP_Xp", "T_E_TP_Xp"}},
                                {"Xs2", {"T_E_HP_Xs2", "T_E_TP_Xs2"}},
                                {"TL", {"T_E_HP_TL", "T_E_TP_TL"}}});
}

}  // namespace

template <>
QSize pageViewSize<TNetzPage>() {
  return {920, 530};
}

template <>
void buildPageView<TNetzPage>(QWidget* container, Program& program) {
  Binder b(program.mainWindow());
  network_view::buildPage(container, b, QStringLiteral(" T - Anpassnetzwerk "), "T",
                          network_view::bandwidthOrQuality(b, "T", "Label173"), outputs(b));
}

}  // namespace korvan::gui
