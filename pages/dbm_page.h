#pragma once

#include "page.h"

namespace korvan {

// Page "dBm": power level in dBm, power in watts, RMS and peak-to-peak
// voltage across the system impedance.
class DbmPage : public Page {
 public:
  DbmPage(Context& context, Form& mainWindow);

  void dbm_lin_Berechnung(double P);
  void dbm_R_Berechnung(double R);
  void dbm_Ueff_Berechnung(double U);
  void dbm_Uss_Berechnung(double U);

 private:
  void levelEntered(double L);
};

}  // namespace korvan
