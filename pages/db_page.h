#pragma once

#include "page.h"

namespace korvan {

// Whether a two-port amplifies, attenuates or passes its input unchanged;
// the gain label names it.
enum class Gain { Unity, Amplification, Attenuation };

// The page's formulas: k is 20 for voltage ratios and 10 for power ratios.
namespace db {
double factorOfLevel(double a, double k);
double levelOfFactor(double f, double k);
// The output for a level a, applied as a multiplication for a gain and as
// a division for a loss.
double outputOfLevel(double in, double a, double k);
double outputOfFactor(double in, double f);
Gain gainOfLevel(double a);
Gain gainOfFactor(double f);
}  // namespace db

// One sub-page of the dB page. "Spannung" and "Leistung" work alike but for
// the divisor of the level, the units, the texts and the factor limits.
struct DbRatioSubPage {
  double k;  // 20 for voltages, 10 for powers
  // The page adds the calculations to these rows.
  FieldRow input;
  FieldRow dB;
  FieldRow factor;
  FieldRow output;
  QString gainLabel;
  QString gainHint;
};

// Page "dB": gain or loss of a two-port in dB and as a factor, applied to an
// input voltage or power.
class DbPage : public Page {
 public:
  explicit DbPage(const PageSite& site);
  std::vector<SettingSection> settingsSections() override;
  static const PageInfo kInfo;

  static const DbRatioSubPage kVoltage;
  static const DbRatioSubPage kPower;

  // The factor without unit: exponent notation outside 0.001 ... 1000.
  static QString factorText(double f, const Display& display);

 private:
  void declareSubPage(const DbRatioSubPage& sub);
  void inputEntered(const DbRatioSubPage& sub, double in);
  void dBEntered(const DbRatioSubPage& sub, double a);
  void factorEntered(const DbRatioSubPage& sub, double f);
  // dB_U_a_dBExit, db_P_a_dBExit
  void dBLeft(const DbRatioSubPage& sub, double a);
  // dB_U_a_linExit, db_P_a_linExit
  void factorLeft(const DbRatioSubPage& sub, double f);

  void putFactor(const DbRatioSubPage& sub, double f) const;
  void putGain(const DbRatioSubPage& sub, Gain gain) const;
};

}  // namespace korvan
