#include "dbrel_page.h"

#include <cmath>

namespace korvan {

namespace {
const QString dBrel_Einheit = QStringLiteral("V");
const QString kDbUnit = QStringLiteral(" dB");

// Step factors with exactly these digits; not recomputed from the steps.
constexpr double k1 = 1.12201845430196;
constexpr double k3 = 1.41253754462275;
constexpr double k6 = 1.99526231496888;
constexpr double k10 = 3.16227766016837;
constexpr double k20 = 10.0;

const QStringList kStepTable = {
    "dBrelU_E_p20dB", "dBrelU_E_p10dB", "dBrelU_E_p6dB", "dBrelU_E_p3dB",  "dBrelU_E_p1dB",
    "dBrelU_E_m1dB",  "dBrelU_E_m3dB",  "dBrelU_E_m6dB", "dBrelU_E_m10dB", "dBrelU_E_m20dB",
};
}  // namespace

const PageInfo DbrelPage::kInfo{1, "dBrel", "dB rel.", 80};

DbrelPage::DbrelPage(const PageSite& site) : Page(site) {
  Context& context = site.context;
  addEdit("dBrelU_E_0dB", " 775", "Eingabe des Referenzwertes");
  for (const QString& name : kStepTable) addEdit(name, " 775", {}).setReadOnly(true);
  addEdit("dBrelU_E_pdB", " 4", {});
  addEdit("dBrelU_E_pUdB", " 775", {});
  addEdit("dBrelU_E_mdB", " 4", {});
  addEdit("dBrelU_E_mUdB", " 775", {});
  addEdit("dBrelU_E_pmdB", " 1", {});
  addEdit("dBrelU_E_pmUdBo", " 775", {});
  addEdit("dBrelU_E_pmUdBu", " 775", {});

  const auto voltage = [&](const QString& edit, const QString& lower, const QString& upper, int eingabe) {
    return FieldRow{.edit = edit,
                    .lower = lower,
                    .upper = upper,
                    .rewrite = rewriteDisplay(context, dBrel_Einheit),
                    .calculate = [this, eingabe](double) { dBrel_Berechnung(eingabe); }};
  };
  const auto dB = [&](const QString& edit, const QString& lower, const QString& upper, int eingabe) {
    return FieldRow{.edit = edit,
                    .lower = lower,
                    .upper = upper,
                    .rewrite = rewriteLevel(context, kDbUnit),
                    .calculate = [this, eingabe](double) { dBrel_Berechnung(eingabe); }};
  };
  installFields({
      voltage("dBrelU_E_0dB", "1e-24", "1e24", 0),
      dB("dBrelU_E_pdB", "0", "120", 1),
      voltage("dBrelU_E_pUdB", "1e-28", "1e28", 2),
      dB("dBrelU_E_pmdB", "1e-28", "1e28", 3),
      voltage("dBrelU_E_pmUdBo", "1e-28", "1e28", 4),
      voltage("dBrelU_E_pmUdBu", "1e-28", "1e28", 5),
      dB("dBrelU_E_mdB", "0", "120", 6),
      voltage("dBrelU_E_mUdB", "1e-28", "1e28", 7),
  });

  context.addReformatStep(ReformatRow::DbRelative, [this] {
    put("dBrelU_E_0dB", read("dBrelU_E_0dB"), dBrel_Einheit);
    dBrel_Berechnung(0);
  });
}

void DbrelPage::dBrel_Berechnung(int Eingabe) {
  const double Uref = read("dBrelU_E_0dB");
  // The dB values are written in every result view: they are fixed notation
  // in all of them, as the dB fields' own Enter handlers write them.
  switch (Eingabe) {
    case 0: {
      const double up[] = {k20, k10, k6, k3, k1};
      for (int i = 0; i < 5; ++i) putVoltage(kStepTable[i], Uref * up[i]);
      for (int i = 0; i < 5; ++i) putVoltage(kStepTable[5 + i], Uref / up[4 - i]);
      putVoltage("dBrelU_E_pUdB", std::pow(10.0, read("dBrelU_E_pdB") / 20.0) * Uref);
      putVoltage("dBrelU_E_pmUdBo", std::pow(10.0, read("dBrelU_E_pmdB") / 2.0 / 20.0) * Uref);
      putVoltage("dBrelU_E_pmUdBu", Uref / std::pow(10.0, read("dBrelU_E_pmdB") / 2.0 / 20.0));
      putVoltage("dBrelU_E_mUdB", Uref / std::pow(10.0, read("dBrelU_E_mdB") / 20.0));
      break;
    }
    case 1:
      putVoltage("dBrelU_E_pUdB", std::pow(10.0, read("dBrelU_E_pdB") / 20.0) * Uref);
      break;
    case 2:
      putDb("dBrelU_E_pdB", 20.0 * std::log10(read("dBrelU_E_pUdB") / Uref));
      break;
    case 3: {
      const double w = read("dBrelU_E_pmdB");
      putVoltage("dBrelU_E_pmUdBo", std::pow(10.0, w / 2.0 / 20.0) * Uref);
      putVoltage("dBrelU_E_pmUdBu", Uref / std::pow(10.0, w / 2.0 / 20.0));
      break;
    }
    case 4: {
      const double Uo = read("dBrelU_E_pmUdBo");
      const double h = 20.0 * std::log10(Uo / Uref);
      putDb("dBrelU_E_pmdB", 2.0 * h);
      putVoltage("dBrelU_E_pmUdBu", Uo / std::pow(10.0, 2.0 * h / 20.0));
      break;
    }
    case 5: {
      const double Uu = read("dBrelU_E_pmUdBu");
      const double h = 20.0 * std::log10(Uref / Uu);
      putDb("dBrelU_E_pmdB", 2.0 * h);
      putVoltage("dBrelU_E_pmUdBo", std::pow(10.0, 2.0 * h / 20.0) * Uu);
      break;
    }
    case 6:
      putVoltage("dBrelU_E_mUdB", Uref / std::pow(10.0, read("dBrelU_E_mdB") / 20.0));
      break;
    case 7:
      putDb("dBrelU_E_mdB", 20.0 * std::log10(Uref / read("dBrelU_E_mUdB")));
      break;
    default:
      break;
  }
}

void DbrelPage::putVoltage(const QString& edit, double value) const { put(edit, value, dBrel_Einheit); }

void DbrelPage::putDb(const QString& edit, double value) const { putLevel(edit, value, kDbUnit); }

}  // namespace korvan
