#pragma once

// The whole program, driven the way a user drives the L network page and
// its voltage-and-current window.

#include <QStringList>

#include "program_fixture.h"

namespace korvan::test {

class LNetzFixture : public korvan::testing::ProgramFixture {
 protected:
  Form& lWindow() const { return form("Form6"); }

  // Page inputs as if stored: no Enter protocol, no calculation.
  void setInputs(const QString& F, const QString& Z1, const QString& Z1j, const QString& Z2, const QString& Z2j,
                 const QString& QL = "100") {
    main().edit("L_E_F").setText(F);
    main().edit("L_E_Z1").setText(Z1);
    main().edit("L_E_Z1j").setText(Z1j);
    main().edit("L_E_Z2").setText(Z2);
    main().edit("L_E_Z2j").setText(Z2j);
    main().edit("L_E_QL").setText(QL);
  }
  // A user's click on "U / I": the calculation runs, the window shows.
  void calculate() { main().button("L_B_UI").click(); }
  QStringList listing() const { return lWindow().memo("L_M_UI").lines(); }
};

}  // namespace korvan::test
