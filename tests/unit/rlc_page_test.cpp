// The RLC pages: captions and fields that must agree with each other, the
// phase of the reciprocal display, and inputs at the edges of the ranges.

#include "rlc_page.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "program_fixture.h"

namespace {

class RlcSheets : public korvan::testing::ProgramFixture {
 protected:
  void select(const QString& group, int item) { main().radioGroup(group).select(item); }
  bool visible(const QString& name) { return main().find(name)->visible(); }

  // The worked example: F = 1 kHz, R = 100 \u2126, L = 10 mH, C = 1 µF, I = 10 mA.
  void enterSeriesExample() {
    select("RLC_RG_R_Schaltung", 0);
    select("RLC_RG_R_Display", 0);
    for (const auto& [field, typed] : {std::pair{"RLC_E_R_F", "1k"},
                                       {"RLC_E_R_R", "100"},
                                       {"RLC_E_R_L", "10m"},
                                       {"RLC_E_R_C", "1µ"},
                                       {"RLC_E_R_I", "10m"}})
      enter(field, QString::fromUtf8(typed));
  }
  // Its dual: F = 1 kHz, G = 10 mS, L = 10 mH, C = 1 µF, U = 1 V.
  void enterParallelExample() {
    select("RLC_RG_P_Schaltung", 0);
    select("RLC_RG_P_Display", 1);
    for (const auto& [field, typed] : {std::pair{"RLC_E_P_F", "1k"},
                                       {"RLC_E_P_G", "10m"},
                                       {"RLC_E_P_L", "10m"},
                                       {"RLC_E_P_C", "1µ"},
                                       {"RLC_E_P_U", "1"}})
      enter(field, QString::fromUtf8(typed));
  }
};

// Mended fault: the display set the reactance and impedance captions only
// while the impedance group was shown, so after switching the display under
// the voltage group the impedance group came back with "Blindwiderstand XL"
// beside the BL field.
TEST_F(RlcSheets, SeriesCaptionsFollowTheDisplayUnderEveryResultGroup) {
  select("RLC_RG_R_Schaltung", 0);
  select("RLC_RG_R_Auswahl", 0);
  select("RLC_RG_R_Display", 0);
  for (int group : {1, 2}) {
    select("RLC_RG_R_Auswahl", group);
    select("RLC_RG_R_Display", 1);
    select("RLC_RG_R_Auswahl", 0);
    EXPECT_TRUE(visible("RLC_E_R_BL"));
    EXPECT_FALSE(visible("RLC_E_R_XL"));
    EXPECT_EQ(caption("RLC_L_R_XL"), QStringLiteral("Blindleitwert BL"));
    EXPECT_EQ(caption("RLC_L_R_XC"), QStringLiteral("Blindleitwert BC"));
    EXPECT_EQ(caption("RLC_L_R_Z_1"), QStringLiteral("Scheinleitwert"));
    EXPECT_EQ(caption("RLC_L_R_Z_2"), QStringLiteral("Scheinleitwert"));
    EXPECT_EQ(caption("RLC_L_R_R"), QStringLiteral("Wirkleitwert G"));

    select("RLC_RG_R_Auswahl", group);
    select("RLC_RG_R_Display", 0);
    select("RLC_RG_R_Auswahl", 0);
    EXPECT_TRUE(visible("RLC_E_R_XL"));
    EXPECT_EQ(caption("RLC_L_R_XL"), QStringLiteral("Blindwiderstand XL"));
    EXPECT_EQ(caption("RLC_L_R_XC"), QStringLiteral("Blindwiderstand XC"));
    EXPECT_EQ(caption("RLC_L_R_Z_1"), QStringLiteral("Scheinwiderst."));
    EXPECT_EQ(caption("RLC_L_R_Z_2"), QStringLiteral("Scheinwiderstand"));
    EXPECT_EQ(caption("RLC_L_R_R"), QStringLiteral("Wirkwiderstand R"));
  }
}

TEST_F(RlcSheets, ParallelCaptionsFollowTheDisplayUnderEveryResultGroup) {
  select("RLC_RG_P_Schaltung", 0);
  select("RLC_RG_P_Auswahl", 0);
  select("RLC_RG_P_Display", 1);
  select("RLC_RG_P_Auswahl", 2);
  select("RLC_RG_P_Display", 0);
  select("RLC_RG_P_Auswahl", 0);
  EXPECT_EQ(caption("RLC_L_P_Y_1"), QStringLiteral("Scheinwiderst."));
  EXPECT_EQ(caption("RLC_L_P_Z_2"), QStringLiteral("Scheinwiderstand"));
  EXPECT_EQ(caption("RLC_L_P_R"), QStringLiteral("Wirkwiderstand R"));
  // Each reactance has a label of each kind; only the one of the shown field is visible.
  EXPECT_TRUE(visible("RLC_L_P_XL") && visible("RLC_E_P_XL"));
  EXPECT_FALSE(visible("RLC_L_P_BL") || visible("RLC_E_P_BL"));

  select("RLC_RG_P_Auswahl", 1);
  select("RLC_RG_P_Display", 1);
  select("RLC_RG_P_Auswahl", 0);
  EXPECT_EQ(caption("RLC_L_P_Y_1"), QStringLiteral("Scheinleitwert"));
  EXPECT_EQ(caption("RLC_L_P_Z_2"), QStringLiteral("Scheinleitwert"));
  EXPECT_EQ(caption("RLC_L_P_R"), QStringLiteral("Wirkleitwert G"));
  EXPECT_TRUE(visible("RLC_L_P_BC") && visible("RLC_E_P_BC"));
  EXPECT_FALSE(visible("RLC_L_P_XC") || visible("RLC_E_P_XC"));
}

// R and G never disagree: every entry that changes the base value rewrites
// its reciprocal too.
TEST_F(RlcSheets, ResistanceAndConductanceAlwaysAgree) {
  enterSeriesExample();
  select("RLC_RG_R_Auswahl", 1);
  enter("RLC_E_R_Ur", "2");
  EXPECT_EQ(text("RLC_E_R_R"), QStringLiteral("200,000 \u2126"));
  EXPECT_EQ(text("RLC_E_R_G"), QStringLiteral("5,000 mS"));
  select("RLC_RG_R_Auswahl", 2);
  enter("RLC_E_R_P", "40m");
  EXPECT_EQ(text("RLC_E_R_R"), QStringLiteral("400,000 \u2126"));
  EXPECT_EQ(text("RLC_E_R_G"), QStringLiteral("2,500 mS"));
  select("RLC_RG_R_Display", 1);
  enter("RLC_E_R_G", "4m");
  EXPECT_EQ(text("RLC_E_R_R"), QStringLiteral("250,000 \u2126"));
  EXPECT_EQ(text("RLC_E_R_G"), QStringLiteral("4,000 mS"));

  enterParallelExample();
  select("RLC_RG_P_Auswahl", 1);
  enter("RLC_E_P_Ir", "20m");
  EXPECT_EQ(text("RLC_E_P_G"), QStringLiteral("20,000 mS"));
  EXPECT_EQ(text("RLC_E_P_R"), QStringLiteral("50,000 \u2126"));
  select("RLC_RG_P_Auswahl", 2);
  enter("RLC_E_P_U", "2");
  enter("RLC_E_P_P", "40m");
  EXPECT_EQ(text("RLC_E_P_G"), QStringLiteral("10,000 mS"));
  EXPECT_EQ(text("RLC_E_P_R"), QStringLiteral("100,000 \u2126"));
  EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

// The prefix "-" of the reciprocal display negates the angle: never two
// minus signs, and a zero angle shows without sign.
TEST_F(RlcSheets, ReciprocalDisplayNegatesThePhase) {
  enterSeriesExample();
  EXPECT_EQ(text("RLC_E_R_deg"), QStringLiteral("-43,927 °deg"));
  EXPECT_EQ(text("RLC_E_R_rad"), QStringLiteral("-0,767 rad"));
  select("RLC_RG_R_Display", 1);
  EXPECT_EQ(text("RLC_E_R_deg"), QStringLiteral("43,927 °deg"));
  EXPECT_EQ(text("RLC_E_R_rad"), QStringLiteral("0,767 rad"));
  select("RLC_RG_R_Schaltung", 1);
  EXPECT_EQ(text("RLC_E_R_deg"), QStringLiteral("-32,142 °deg"));
  // At resonance the angle is zero, negated or not.
  EXPECT_EQ(korvan::rlc::phaseText(0.0, true, " rad", korvan::Display{}), "0,000 rad");

  enterParallelExample();
  EXPECT_EQ(text("RLC_E_P_deg"), QStringLiteral("-43,927 °deg"));
  select("RLC_RG_P_Display", 0);
  EXPECT_EQ(text("RLC_E_P_deg"), QStringLiteral("43,927 °deg"));
  select("RLC_RG_P_Schaltung", 2);
  EXPECT_EQ(text("RLC_E_P_deg"), QStringLiteral("-32,142 °deg"));
  EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

// Every field at both limits, in every circuit and display: no field shows
// nan or inf. A derived base value too small for the display (BL = 1e14 S
// at 100 THz gives L = 1,6e-29 H, shown as 0 yH) is read back as zero; the
// next calculation then ends in the general report, never in a wrong text.
TEST_F(RlcSheets, ExtremeEntriesComputeFiniteResults) {
  const QStringList floatReports{QStringLiteral("Gleitkommadivision durch Null"), QStringLiteral("Gleitkommaüberlauf"),
                                 QStringLiteral("Ungültige Gleitkommaoperation")};
  for (const QString infix : {"R", "P"}) {
    const QStringList inputs =
        infix == "R"
            ? QStringList{"F", "I", "R", "G", "Ur", "P", "L", "XL", "BL", "UL", "QL", "C", "XC", "BC", "UC", "QC"}
            : QStringList{"F", "U", "G", "R", "Ir", "P", "L", "XL", "BL", "IL", "QL", "C", "XC", "BC", "IC", "QC"};
    select("RLC_RG_" + infix + "_Auswahl", 0);
    for (int circuit : {0, 1, 2})
      for (int shown : {0, 1}) {
        select("RLC_RG_" + infix + "_Schaltung", circuit);
        select("RLC_RG_" + infix + "_Display", shown);
        for (const char* extreme : {"1e-14", "1e+14", "1e-14", "1"})
          for (const QString& quantity : inputs) {
            enter("RLC_E_" + infix + "_" + quantity, extreme);
            for (const auto& [name, text] : fieldTexts()) {
              if (!name.startsWith("Form1.RLC_")) continue;
              ASSERT_FALSE(text.contains("nan", Qt::CaseInsensitive) || text.contains("inf", Qt::CaseInsensitive))
                  << name.toStdString() << " = " << text.toStdString();
            }
          }
      }
  }
  for (const QString& report : reports()) EXPECT_TRUE(floatReports.contains(report)) << report.toStdString();
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
}

// A change of the display options re-writes the drive and recomputes.
TEST_F(RlcSheets, DisplayOptionsReformatTheDriveAndTheResults) {
  enterSeriesExample();
  enterParallelExample();
  setView(1);
  EXPECT_EQ(text("RLC_E_R_I"), QStringLiteral("1,000E-02 A"));
  EXPECT_EQ(text("RLC_E_R_Z_Be"), QStringLiteral("1,388E+02 \u2126"));
  EXPECT_EQ(text("RLC_E_P_U"), QStringLiteral("1,000E+00 V"));
  EXPECT_EQ(text("RLC_E_P_Y_Be"), QStringLiteral("1,388E-02 S"));
  setDecimals(1);
  EXPECT_EQ(text("RLC_E_R_deg"), QStringLiteral("-43,9 °deg"));
  EXPECT_EQ(text("RLC_E_P_I_Be"), QStringLiteral("1,4E-02 A"));
}

}  // namespace
