#pragma once

#include "page.h"

namespace korvan {

// One sub-page of the dB page. "Spannung" and "Leistung" work alike but for
// the divisor of the level, the unit and the factor limits.
struct DbRatioSubPage {
  struct Field {
    QString name;
    QString defaultText;
    QString hint;
  };
  double k;  // 20 for voltages, 10 for powers
  QString unit;
  Field input;
  Field dB;
  Field factor;
  Field output;
  Field gainLabel;
  QString factorLower;
  QString factorUpper;
};

// Page "dB": gain or loss of a two-port in dB and as a factor, applied to an
// input voltage or power.
class DbPage : public Page {
 public:
  explicit DbPage(const PageSite& site);
  static const PageInfo kInfo;

  static const DbRatioSubPage kVoltage;
  static const DbRatioSubPage kPower;

  // The factor without unit: exponent notation outside 0.001 ... 1000.
  static QString factorText(double f, const Display& display);

 private:
  void addSubPage(const DbRatioSubPage& sub);
  void inputEntered(const DbRatioSubPage& sub, double in);
  void dBEntered(const DbRatioSubPage& sub, double a);
  void factorEntered(const DbRatioSubPage& sub, double f);
  // dB_U_a_dBExit, db_P_a_dBExit
  void dBLeft(const DbRatioSubPage& sub, double a);
  // dB_U_a_linExit, db_P_a_linExit
  void factorLeft(const DbRatioSubPage& sub, double f);
  void reformat(const DbRatioSubPage& sub);

  void putFactor(const DbRatioSubPage& sub, double f) const;
  void putGain(const DbRatioSubPage& sub, int sign) const;
};

}  // namespace korvan
