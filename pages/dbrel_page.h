#pragma once

#include "page.h"

namespace korvan {

// Page "dB rel.": voltages relative to a reference that counts as 0 dB; a
// table of fixed steps and three converters (above, below, a window around
// the reference), each from dB to voltage and back.
class DbrelPage : public Page {
 public:
  explicit DbrelPage(const PageSite& site);
  static const PageInfo kInfo;

  // Eingabe names the field just entered: 0 the reference, 1 the step above,
  // 2 its voltage, 3 the window width, 4 its upper and 5 its lower voltage,
  // 6 the step below, 7 its voltage.
  void dBrel_Berechnung(int Eingabe);

 private:
  void putVoltage(const QString& edit, double value) const;
  void putDb(const QString& edit, double value) const;
};

}  // namespace korvan
