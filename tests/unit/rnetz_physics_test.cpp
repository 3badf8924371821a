// The R matching network page against circuit theory of the test's own:
// each pad, built from the page's resistor values, presents the resistance
// and the loss the page claims; the listing holds what the driven circuit
// puts on every resistor; the minimum shown is never below the loss of the
// matched L pad and no entry makes a resistor negative.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "program_fixture.h"
#include "rnetz_page.h"

namespace korvan::test {
namespace {

// A resistor in the line or across it, counted from Z1 towards Z2.
struct Resistor {
  bool series;
  double R;
};
using Pad = std::vector<Resistor>;

// Chain matrix of the pad: (V1, I1) = M (V2, I2).
struct Chain {
  double A = 1, B = 0, C = 0, D = 1;
};
Chain chain(const Pad& pad) {
  Chain m;
  for (const Resistor& r : pad) {
    const Chain e = r.series ? Chain{1, r.R, 0, 1} : Chain{1, 0, 1 / r.R, 1};
    m = {m.A * e.A + m.B * e.C, m.A * e.B + m.B * e.D, m.C * e.A + m.D * e.C, m.C * e.B + m.D * e.D};
  }
  return m;
}
double inputResistance(const Pad& pad, double Z2) {
  const Chain m = chain(pad);
  return (m.A * Z2 + m.B) / (m.C * Z2 + m.D);
}
double outputResistance(const Pad& pad, double Z1) {
  const Chain m = chain(pad);
  return (m.D * Z1 + m.B) / (m.C * Z1 + m.A);
}
// Available power of the source over the power in Z2, in dB.
double lossDb(const Pad& pad, double Z1, double Z2) {
  const Chain m = chain(pad);
  const double emfPerV2 = m.A + m.B / Z2 + Z1 * (m.C + m.D / Z2);
  return 10 * std::log10(emfPerV2 * emfPerV2 * Z2 / (4 * Z1));
}

// Voltage across and current through each resistor for the source of
// available power P behind Z1, found from the load back to the source.
struct Load {
  double U, I;
};
std::vector<Load> drive(const Pad& pad, double Z1, double Z2, double P) {
  std::vector<Load> loads(pad.size());
  double V = 1, I = 1 / Z2;
  for (std::size_t i = pad.size(); i-- > 0;) {
    const Resistor& r = pad[i];
    if (r.series) {
      loads[i] = {I * r.R, I};
      V += I * r.R;
    } else {
      loads[i] = {V, V / r.R};
      I += V / r.R;
    }
  }
  const double scale = std::sqrt(4 * P * Z1) / (V + Z1 * I);
  for (Load& load : loads) load = {load.U * scale, load.I * scale};
  return loads;
}

Pad lPad(double Z1, double Z2, const rnetz::LPad& l) {
  if (Z1 > Z2) return {{true, l.RL1}, {false, l.RL2}};
  return {{false, l.RL2}, {true, l.RL1}};
}
Pad piPad(const rnetz::ThreeResistors& r) { return {{false, r.R1}, {true, r.R2}, {false, r.R3}}; }
Pad tPad(const rnetz::ThreeResistors& r) { return {{true, r.R1}, {false, r.R2}, {true, r.R3}}; }

void expectRelative(double actual, double expected, double tolerance, const char* what) {
  EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected))
      << what << ": " << actual << " vs " << expected;
}

struct PadCase {
  double Z1, Z2, a;
};
void PrintTo(const PadCase& c, std::ostream* out) { *out << c.Z1 << " Ω to " << c.Z2 << " Ω, " << c.a << " dB"; }

class DesignedPads : public ::testing::TestWithParam<PadCase> {};

TEST_P(DesignedPads, PresentTheirResistancesAndLoss) {
  const PadCase& c = GetParam();
  for (const LPadMatch match : {LPadMatch::AtZ1, LPadMatch::AtZ2}) {
    SCOPED_TRACE(match == LPadMatch::AtZ1 ? "an Z1" : "an Z2");
    const Pad l = lPad(c.Z1, c.Z2, rnetz::lPad(c.Z1, c.Z2, c.a, match));
    for (const Resistor& r : l) EXPECT_GT(r.R, 0);
    expectRelative(lossDb(l, c.Z1, c.Z2), c.a, 1e-9, "L loss");
    // Between equal impedances the L pad matches its input.
    if (match == LPadMatch::AtZ1 || c.Z1 == c.Z2)
      expectRelative(inputResistance(l, c.Z2), c.Z1, 1e-9, "L input");
    else
      expectRelative(outputResistance(l, c.Z1), c.Z2, 1e-9, "L output");
  }
  for (const auto& [name, pad] :
       {std::pair{"Pi", piPad(rnetz::piPad(c.Z1, c.Z2, c.a))}, std::pair{"T", tPad(rnetz::tPad(c.Z1, c.Z2, c.a))}}) {
    SCOPED_TRACE(name);
    for (const Resistor& r : pad) EXPECT_GE(r.R, 0);
    expectRelative(inputResistance(pad, c.Z2), c.Z1, 1e-9, "input");
    expectRelative(outputResistance(pad, c.Z1), c.Z2, 1e-9, "output");
    expectRelative(lossDb(pad, c.Z1, c.Z2), c.a, 1e-9, "loss");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignedPads,
                         ::testing::Values(PadCase{100, 50, 12}, PadCase{50, 100, 12}, PadCase{50, 50, 6},
                                           PadCase{50, 50, 0.001}, PadCase{75, 300, 15}, PadCase{600, 50, 40},
                                           PadCase{1e-6, 1e9, 200}, PadCase{1e9, 1e-6, 160}, PadCase{50, 50.01, 0.2},
                                           PadCase{470, 50, 1000},
                                           // just above the minimum, as the page shows it
                                           PadCase{100, 50, 7.656}, PadCase{50, 100, 7.7}, PadCase{1e9, 1e-6, 156.1}));

// The L pad that matches both sides: series arm on the side of the larger
// resistance, shunt arm across the smaller one.
double matchedLPadLoss(double Z1, double Z2) {
  const double high = std::max(Z1, Z2), low = std::min(Z1, Z2);
  const double series = std::sqrt(high * (high - low));
  const double shunt = low * std::sqrt(high / (high - low));
  const Pad pad = Z1 > Z2 ? Pad{{true, series}, {false, shunt}} : Pad{{false, shunt}, {true, series}};
  const double loss = lossDb(pad, Z1, Z2);
  EXPECT_NEAR(inputResistance(pad, Z2), Z1, 1e-9 * Z1);
  return loss;
}

class RNetzPhysics : public korvan::testing::ProgramFixture {
 protected:
  void setInputs(const QString& Z1, const QString& Z2, const QString& a) {
    main().edit("R_E_Z1").setText(Z1);
    main().edit("R_E_Z2").setText(Z2);
    main().edit("R_E_D").setText(a);
  }
  QStringList listing() const { return form("Form5").memo("R_M_UI").lines(); }
  static double read(const QString& text) { return Zahleneingabe(text, QLatin1Char(',')); }
  // The last written digit of a value the prefix display shows.
  static double lastDigit(double value, int decimals) {
    double unit = 1;
    if (value < 1)
      for (unit = 1e-3; value < unit && unit > 1e-24; unit /= 1000) {
      }
    return unit * std::pow(10.0, -decimals);
  }
};

TEST_F(RNetzPhysics, MinimumShownIsTheMatchedLPadLossRoundedUp) {
  const struct {
    const char *Z1, *Z2;
  } cases[] = {{"100", "50"}, {"50", "100"}, {"75", "50"}, {"1G", "1µ"}, {"50", "50,01"}, {"1k", "999,999999"}};
  main().radioGroup("R_RG_LNetz").select(0);
  ui().boxes.clear();
  for (const auto& c : cases) {
    const double loss = matchedLPadLoss(read(c.Z1), read(c.Z2));
    for (const int decimals : {1, 2, 3}) {
      SCOPED_TRACE(std::string(c.Z1) + " to " + c.Z2 + ", decimals " + std::to_string(decimals));
      setDecimals(decimals);
      setInputs(c.Z1, c.Z2, "");
      enter("R_E_D", "0");
      // Too small an attenuation: the minimum is written into the field.
      ASSERT_EQ(boxes().size(), 1u) << boxes().join('|').toStdString();
      ui().boxes.clear();
      const QString label = caption("L_R_Netz_Min_A");
      ASSERT_TRUE(label.startsWith("Dämpfung >  ")) << label.toStdString();
      const double shown = read(label.mid(12));
      EXPECT_GE(shown, loss);
      EXPECT_LT(shown - loss, lastDigit(loss, decimals) * (1 + 1e-9));
      EXPECT_EQ(read(text("R_E_D")), shown);
      // Typed back, the minimum is taken without a message (below 1 dB the
      // field's own form, fixed decimals, would round the prefix text off).
      if (loss >= 1) {
        enter("R_E_D", text("R_E_D").chopped(2));
        EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
      }
      ui().boxes.clear();
      for (const char* field :
           {"R_E_L_R1", "R_E_L_R2", "R_E_Pi_R1", "R_E_Pi_R2", "R_E_Pi_R3", "R_E_T_R1", "R_E_T_R2", "R_E_T_R3"}) {
        EXPECT_FALSE(text(field).contains('-')) << field << " " << text(field).toStdString();
        EXPECT_TRUE(std::isfinite(value(field))) << field << " " << text(field).toStdString();
      }
      EXPECT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
    }
  }
}

TEST_F(RNetzPhysics, FieldsShowThePadsResistors) {
  setView(1);  // four significant digits
  setInputs("100", "50", "12");
  for (const int sym : {0, 1}) {
    main().radioGroup("R_RG_unsym").select(sym);
    main().radioGroup("R_RG_LNetz").select(1);
    const double part = sym ? 0.5 : 1.0;
    const rnetz::LPad l = rnetz::lPad(100, 50, 12, LPadMatch::AtZ2);
    const rnetz::ThreeResistors pi = rnetz::piPad(100, 50, 12);
    const rnetz::ThreeResistors t = rnetz::tPad(100, 50, 12);
    const std::pair<const char*, double> expected[] = {
        {"R_E_L_R1", l.RL1 * part}, {"R_E_L_R2", l.RL2},       {"R_E_Pi_R1", pi.R1}, {"R_E_Pi_R2", pi.R2 * part},
        {"R_E_Pi_R3", pi.R3},       {"R_E_T_R1", t.R1 * part}, {"R_E_T_R2", t.R2},   {"R_E_T_R3", t.R3 * part},
    };
    for (const auto& [field, R] : expected) expectRelative(value(field), R, 5e-4, field);
  }
}

// Each listing row against the driven circuit; balanced series halves carry
// the whole current, half the voltage and half the loss.
TEST_F(RNetzPhysics, ListingHoldsWhatTheDrivenPadsPutOnEachResistor) {
  setView(1);
  const struct {
    const char *Z1, *Z2, *a, *power;
    int match, sym, peakRms;
  } cases[] = {{"100", "50", "12", "500", 0, 0, 0}, {"100", "50", "12", "30 dBm", 1, 1, 1},
               {"50", "300", "20", "2", 0, 1, 0},   {"50", "300", "20", "-10 dBm", 1, 0, 1},
               {"75", "75", "6", "1k", 0, 0, 0},    {"75", "75", "6", "1k", 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Z1) + " to " + c.Z2 + ", " + c.a + " dB, " + c.power);
    setInputs(c.Z1, c.Z2, c.a);
    enter(form("Form5").edit("R_E_P"), c.power);
    main().radioGroup("R_RG_LNetz").select(c.match);
    main().radioGroup("R_RG_unsym").select(c.sym);
    form("Form5").radioGroup("R_RG_UsUeff").select(c.peakRms);
    ASSERT_TRUE(boxes().isEmpty() && reports().isEmpty());

    const double Z1 = read(c.Z1), Z2 = read(c.Z2), a = read(c.a);
    const QString power = QString::fromUtf8(c.power);
    const double P = power.contains("dBm") ? std::pow(10.0, read(power) / 10) / 1000 : read(power);
    const double Us = c.peakRms == 0 ? std::sqrt(2.0) : 1.0;
    const LPadMatch match = c.match == 0 ? LPadMatch::AtZ1 : LPadMatch::AtZ2;
    const rnetz::LPad l = rnetz::lPad(Z1, Z2, a, match);
    const Pad pads[] = {lPad(Z1, Z2, l), piPad(rnetz::piPad(Z1, Z2, a)), tPad(rnetz::tPad(Z1, Z2, a))};
    // Listing rows by resistor R1, R2, R3 of each form.
    const int rowLines[][3] = {{3, 4, -1}, {9, 10, 11}, {16, 17, 18}};
    const QStringList lines = listing();
    ASSERT_EQ(lines.size(), 19);
    for (int form = 0; form < 3; ++form) {
      const std::vector<Load> loads = drive(pads[form], Z1, Z2, P);
      for (int r = 0; r < 3 && rowLines[form][r] >= 0; ++r) {
        // The L pad lists RL1 (series) first, whatever its place.
        std::size_t element = std::size_t(r);
        if (form == 0) element = (Z1 > Z2) == (r == 0) ? 0 : 1;
        const bool halved = c.sym == 1 && pads[form][element].series;
        const QStringList cells = lines.at(rowLines[form][r]).split('\t');
        ASSERT_EQ(cells.size(), 4) << lines.at(rowLines[form][r]).toStdString();
        const Load& load = loads[element];
        const double U = halved ? load.U / 2 : load.U;
        SCOPED_TRACE(lines.at(rowLines[form][r]).toStdString());
        expectRelative(read(cells[1]), U * Us, 5e-4, "voltage");
        expectRelative(read(cells[2]), load.I * Us, 5e-4, "current");
        expectRelative(read(cells[3]), U * load.I, 5e-4, "loss");
      }
    }
  }
}

}  // namespace
}  // namespace korvan::test
