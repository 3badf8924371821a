// The Touchstone file of a design read back by a reader of the test's own
// and compared with S-parameters from the circuit solved node by node with
// each port driven in turn; and the comment block the exports open with.

#include "touchstone.h"

#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "network_circuit.h"

namespace korvan::test {
namespace {

using network::Design;
using network::LossForm;
using network::Part;
using network::PartKind;
using network::Placement;

// The creation time is given in UTC, so the exports that carry it read the same on every machine.
// The comment block test reuses it and expects it as 2026-03-14T15:09:26Z.
const network::ExportNote kNote{"Pi - Anpassnetzwerk", "Tiefpass", QDateTime({2026, 3, 14}, {15, 9, 26}, Qt::UTC)};

// What a Touchstone 1.1 reader takes from the file: the option line's
// settings and the rows of numbers; comments after "!" ignored.
struct TouchstoneData {
  QString unit, parameter, format;
  double reference = 0;
  std::vector<std::vector<double>> rows;
  int optionLines = 0;
};

// Works line by line and reports what it cannot read as non-fatal failures, because GoogleTest's
// ASSERT macros need a function returning void. A caller therefore gets data back even from a
// malformed file and has to check the number and length of the rows itself.
TouchstoneData readTouchstone(const QByteArray& file) {
  TouchstoneData data;
  for (const QByteArray& rawLine : file.split('\n')) {
    // Keeps only what stands before the first "!". A pure comment line becomes empty and is
    // skipped, as is the empty piece that split() leaves after the final line end.
    const QString line = QString::fromUtf8(rawLine).section('!', 0, 0).trimmed();
    if (line.isEmpty()) continue;
    const QStringList tokens = line.split(' ', Qt::SkipEmptyParts);
    if (tokens[0] == "#") {
      ++data.optionLines;
      EXPECT_EQ(data.rows.size(), 0u) << "option line before the data";
      // The settings are accepted in any order and any case. "R" also consumes the token after it
      // as the reference resistance; an "R" at the end of the line has no value and counts as
      // unknown.
      for (int i = 1; i < tokens.size(); ++i) {
        const QString token = tokens[i].toUpper();
        if (token == "HZ" || token == "KHZ" || token == "MHZ" || token == "GHZ")
          data.unit = token;
        else if (token == "S" || token == "Y" || token == "Z")
          data.parameter = token;
        else if (token == "RI" || token == "MA" || token == "DB")
          data.format = token;
        else if (token == "R" && i + 1 < tokens.size())
          data.reference = std::strtod(tokens[++i].toStdString().c_str(), nullptr);
        else
          ADD_FAILURE() << "unknown option " << token.toStdString();
      }
      continue;
    }
    std::vector<double> row;
    for (const QString& token : tokens) {
      const std::string text = token.toStdString();
      char* end = nullptr;
      // strtod stops at the first character that does not belong to the number, so the whole token
      // was numeric only if end has reached the terminating zero.
      row.push_back(std::strtod(text.c_str(), &end));
      EXPECT_EQ(*end, '\0') << text;
    }
    data.rows.push_back(row);
  }
  return data;
}

// S from the circuit: port 1 driven through z0 with port 2 ended in z0,
// then the other way round (the parts in reverse order).
network::SParameters circuitSParameters(const Design& design, double f, double z0) {
  // Both ports are loaded with z0 and not with the design's own end impedances, since S-parameters
  // are defined by the reference.
  const DrivenCircuit forward = solveDriven(design.parts, z0, z0, design.balanced, f);
  std::vector<Part> reversed(design.parts.rbegin(), design.parts.rend());
  // The incident half volt makes Vin = (1 + S11) / 2 and Vout = S21 / 2. A plain through
  // connection has Vin = Vout = 0.5, which gives S11 = 0 and S21 = 1. In the reversed circuit the
  // same formulas give S22 and S12.
  const DrivenCircuit backward = solveDriven(reversed, z0, z0, design.balanced, f);
  // With 1 V behind z0, the incident wave at the port is 1/2 V.
  return {2.0 * forward.Vin - 1.0, 2.0 * forward.Vout, 2.0 * backward.Vout, 2.0 * backward.Vin - 1.0};
}

struct TouchstoneCase {
  const char* name;
  Design design;
  double z0;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const TouchstoneCase& c, std::ostream* out) { *out << c.name; }

class TouchstoneFile : public ::testing::TestWithParam<TouchstoneCase> {};

TEST_P(TouchstoneFile, ReadBackEqualsTheCircuitsSParameters) {
  const TouchstoneCase& c = GetParam();
  const std::vector<double> frequencies = network::sweepFrequencies(1e6, 1e8, 301, network::SweepScale::Logarithmic);
  const std::optional<QByteArray> file = network::touchstoneFile(c.design, frequencies, c.z0, kNote);
  // Has to stop the test here, because the optional is dereferenced next.
  ASSERT_TRUE(file);
  const TouchstoneData data = readTouchstone(*file);
  EXPECT_EQ(data.optionLines, 1);
  EXPECT_EQ(data.unit, "HZ");
  EXPECT_EQ(data.parameter, "S");
  EXPECT_EQ(data.format, "RI");
  // Compared exactly: the case with reference 0.1 + 0.2 is the double 0.30000000000000004, which
  // survives the text only if it is written with 17 significant digits.
  EXPECT_EQ(data.reference, c.z0);
  ASSERT_EQ(data.rows.size(), frequencies.size());
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    const std::vector<double>& row = data.rows[i];
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row[0], frequencies[i]);
    const network::SParameters s = circuitSParameters(c.design, frequencies[i], c.z0);
    // The two-port order of a Touchstone row puts S21 before S12. Each parameter takes a real and
    // an imaginary column after the frequency, so S21 (k = 1) stands in row[3] and row[4].
    const Complex expected[] = {s.s11, s.s21, s.s12, s.s22};
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(::testing::Message() << "f = " << frequencies[i] << ", S parameter " << k);
      EXPECT_NEAR(row[1 + 2 * k], expected[k].real(), 1e-12);
      EXPECT_NEAR(row[2 + 2 * k], expected[k].imag(), 1e-12);
    }
  }
}

// Complex ends of either sign, and a loss of each kind: in series with the coil, and across C2.
// The comment block test reads these values back as text.
const Design kPiLowpass{{{"C1", Placement::Shunt, PartKind::Capacitor, 79.577e-12},
                         {"L1", Placement::Series, PartKind::Inductor, 3.396e-6, LossForm::Series, 2.1338},
                         {"C2", Placement::Shunt, PartKind::Capacitor, 174.35e-12, LossForm::Parallel, 3e4}},
                        {1000, -50},
                        {50, 20},
                        1e7};
// The closing true makes the design balanced.
const Design kTHighpass{{{"C1", Placement::Series, PartKind::Capacitor, 115.18e-12},
                         {"L1", Placement::Shunt, PartKind::Inductor, 3.572e-6, LossForm::Series, 2.2443},
                         {"C2", Placement::Series, PartKind::Capacitor, 72.302e-12}},
                        {1000, 0},
                        {50, 0},
                        1e7,
                        true};
const Design kLLowpass{{{"L1", Placement::Series, PartKind::Inductor, 2.3064e-6, LossForm::Series, 1.449},
                        {"C1", Placement::Shunt, PartKind::Capacitor, 98.144e-12}},
                       {50, 0},
                       {470, 0},
                       1e7};

// The case names become test names, so they must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Designs, TouchstoneFile,
                         ::testing::Values(TouchstoneCase{"Pi_lowpass_50", kPiLowpass, 50},
                                           TouchstoneCase{"T_highpass_balanced_75", kTHighpass, 75},
                                           TouchstoneCase{"L_lowpass_odd_reference", kLLowpass, 0.1 + 0.2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TouchstoneFileLines, CommentsOptionLineAndOrder) {
  const QByteArray file = *network::touchstoneFile(kPiLowpass, {1e6, 2e6}, 50, kNote);
  QList<QByteArray> lines = file.split('\n');
  // A text that ends in a line feed splits into an empty last piece. Taking it off here keeps the
  // line count below right.
  EXPECT_EQ(lines.takeLast(), "") << "ends with a line end";
  EXPECT_FALSE(file.contains('\r'));
  // indexOf gives -1 if the line is missing, so the check for more than 0 covers both its presence
  // and at least one comment line before it.
  const qsizetype option = lines.indexOf("# Hz S RI R 50");
  ASSERT_GT(option, 0);
  for (qsizetype i = 0; i < option; ++i) EXPECT_TRUE(lines[i].startsWith("! ")) << lines[i].toStdString();
  for (qsizetype i = option + 1; i < lines.size(); ++i) EXPECT_FALSE(lines[i].startsWith('!'));
  // As many comment lines as the index of the option line, then that line itself and two rows.
  EXPECT_EQ(lines.size(), option + 3);
  EXPECT_TRUE(lines[option + 1].startsWith("1000000 "));
  EXPECT_TRUE(lines[option + 2].startsWith("2000000 "));
}

// Frequencies without S-parameters or out of order are left out; a
// reference that is not a positive number gives no file.
TEST(TouchstoneFileLines, LeavesOutWhatTheFormatCannotHold) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The floating-point flags stay set until cleared, so they are reset here for the final check to
  // see only what the exports below raise.
  std::feclearexcept(FE_ALL_EXCEPT);
  // Of the six frequencies 0 and NaN drop out, the second 1e6 repeats the first and 5e5 goes back
  // below it, which leaves 1e6 and 3e6.
  const TouchstoneData data =
      readTouchstone(*network::touchstoneFile(kPiLowpass, {0, 1e6, nan, 1e6, 5e5, 3e6}, 50, kNote));
  ASSERT_EQ(data.rows.size(), 2u);
  EXPECT_EQ(data.rows[0][0], 1e6);
  EXPECT_EQ(data.rows[1][0], 3e6);
  Design shorted = kPiLowpass;
  // An inductor of 0 H across the line is a short circuit. The file is still made, but holds no
  // rows.
  shorted.parts[2] = {"L2", Placement::Shunt, PartKind::Inductor, 0.0};
  EXPECT_TRUE(readTouchstone(*network::touchstoneFile(shorted, {1e6, 2e6}, 50, kNote)).rows.empty());
  for (const double z0 : {0.0, -50.0, nan, std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(network::touchstoneFile(kPiLowpass, {1e6}, z0, kNote)) << z0;
  // A handler that exports must not fail on what was left out.
  EXPECT_EQ(std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID), 0);
}

TEST(TouchstoneFileLines, ReciprocalAndLosslessWhereItShouldBe) {
  Design lossless = kTHighpass;
  // Without this the power sums below would fall short of 1, as the coil of the design has a loss
  // resistance. Reciprocity does not depend on it.
  for (Part& part : lossless.parts) part.lossForm = LossForm::None;
  for (const double f : {1e6, 1e7, 5e7}) {
    const network::SParameters s = *network::sParameters(lossless, f, 50);
    EXPECT_NEAR(std::abs(s.s21 - s.s12), 0, 1e-15);
    // std::norm is the squared magnitude, so this adds the reflected and the transmitted share of
    // the incident power.
    EXPECT_NEAR(std::norm(s.s11) + std::norm(s.s21), 1.0, 1e-14);
    EXPECT_NEAR(std::norm(s.s22) + std::norm(s.s12), 1.0, 1e-14);
  }
  // With no parts the ports are joined directly: nothing is reflected and everything passes,
  // exactly and not just within a tolerance.
  const network::SParameters empty = *network::sParameters(Design{{}, {50, 0}, {50, 0}, 1e6}, 1e6, 50);
  EXPECT_EQ(empty.s11, Complex(0, 0));
  EXPECT_EQ(empty.s21, Complex(1, 0));
}

// The block every export opens with names the program, page, circuit, each
// part exactly, the ends and the date; a name cannot break a line.
TEST(DesignComments, NameEverythingOnLinesOfTheirOwn) {
  // A line feed inside one name and a carriage return at the end of the other. The expected text
  // shows the line feed as a space.
  const network::ExportNote note{"Pi - Anpassnetzwerk\nbroken", "Hochpass\r", kNote.created};
  const QByteArray comments = network::designComments(kTHighpass, note, "*");
  QList<QByteArray> lines = comments.split('\n');
  EXPECT_EQ(lines.takeLast(), "");
  for (const QByteArray& line : lines) EXPECT_TRUE(line.startsWith("* ")) << line.toStdString();
  const QString text = QString::fromUtf8(comments);
  EXPECT_TRUE(text.startsWith("* Korvan 3.6.1\n"));
  EXPECT_TRUE(text.contains("* Page: Pi - Anpassnetzwerk broken\n"));
  EXPECT_TRUE(text.contains("* Circuit: Hochpass  (balanced: each series part as two halves, one in each line)\n"));
  EXPECT_TRUE(text.contains("*   C1: capacitor 1.1518e-10 F, series\n"));
  // Values are written so that they read back as the same double: 3.572e-6 needs 17 digits for
  // that form, while the capacitor's value above comes out short.
  EXPECT_TRUE(text.contains("*   L1: inductor 3.5719999999999999e-06 H, shunt, loss 2.2443 Ohm in series\n"));
  EXPECT_TRUE(text.contains("* Designed for Z1 = 1000 + j0 Ohm, Z2 = 50 + j0 Ohm, f0 = 10000000 Hz\n"));
  EXPECT_TRUE(text.contains("* Created: 2026-03-14T15:09:26Z\n"));
  // The sign of the imaginary part stands before the j, so -50 reads "- j50" and not "+ j-50".
  EXPECT_TRUE(network::designComments(kPiLowpass, kNote, "!").contains("Z1 = 1000 - j50 Ohm, Z2 = 50 + j20 Ohm"));
  EXPECT_TRUE(network::designComments(kPiLowpass, kNote, "!").contains("loss 30000 Ohm across"));
}

}  // namespace
}  // namespace korvan::test
