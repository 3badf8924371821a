// The SPICE netlist of a design: its lines as a test bench includes them,
// and ngspice's AC analysis of a bench around it, whose input impedance and
// transmission loss agree with the sweep for every design of the table
// (skipped where ngspice is not installed).

#include "spice_netlist.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "network_design_table.h"

namespace korvan::test {
namespace {

using namespace designs;

// A fixed time keeps the output independent of the clock, and the title carries characters outside
// ASCII.
const network::ExportNote kNote{"Pi - Anpassnetzwerk (Güte ✓)", "Tiefpass",
                                QDateTime({2026, 3, 14}, {15, 9, 26}, Qt::UTC)};

// Dropping empty parts removes the one after the final line break, so last() is the last real
// line.
QStringList lines(const QByteArray& text) { return QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts); }

// Element lines: "name node node value", the value a plain number.
void expectElementLinesTakeNumbers(const QStringList& body) {
  // strtod stops at the first character it cannot use: for "3.396u" that is the u, so the end
  // pointer would not be at the terminator. The failed field count ends the helper early, because
  // fields[3] might not exist.
  for (const QString& line : body) {
    const QStringList fields = line.split(' ');
    ASSERT_EQ(fields.size(), 4) << line.toStdString();
    const std::string value = fields[3].toStdString();
    char* end = nullptr;
    std::strtod(value.c_str(), &end);
    EXPECT_EQ(*end, '\0') << "no prefix letters: " << line.toStdString();
  }
}

TEST(SpiceNetlist, UnbalancedLines) {
  const Design design{{part("C1", Shunt, C, 79.577e-12), part("L1", Series, L, 3.396e-6, LossForm::Series, 2.1338),
                       part("C2", Shunt, C, 174.35e-12, LossForm::Parallel, 3e4)},
                      {1000, 0},
                      {50, 0},
                      1e7};
  const QStringList all = lines(*network::spiceNetlist(design, kNote));
  // Matches a whole line and gives -1 if there is none. Requiring more than 0 also demands at
  // least one comment line before it.
  const qsizetype subckt = all.indexOf(".subckt korvan_network in out gnd");
  ASSERT_GT(subckt, 0);
  for (qsizetype i = 0; i < subckt; ++i) EXPECT_TRUE(all[i].startsWith("* ")) << all[i].toStdString();
  EXPECT_EQ(all.last(), ".ends korvan_network");
  // An .end line would finish the bench that includes this text, so only .ends may appear.
  EXPECT_FALSE(all.contains(".end"));
  // The lines between .subckt and .ends: the 2 takes off those two themselves.
  const QStringList body = all.mid(subckt + 1, all.size() - subckt - 2);
  // A series loss needs a node of its own, m1, between coil and resistor, while a parallel loss
  // lies across the same nodes as its part. The numbers have up to 17 significant digits, enough
  // to read back the same double.
  EXPECT_EQ(body, QStringList({"C1 in gnd 7.9576999999999998e-11", "L1 in m1 3.3960000000000002e-06",
                               "RL1 m1 out 2.1337999999999999", "C2 out gnd 1.7435e-10", "RC2 out gnd 30000"}));
  expectElementLinesTakeNumbers(body);
}

// In a balanced network each series part is two halves, one in each line,
// with half the loss; shunt parts lie across the lines.
TEST(SpiceNetlist, BalancedHalves) {
  // Halving the impedance doubles a capacitance: 100 pF becomes 200 pF in each line, and its 10 kΩ
  // loss becomes 5 kΩ. The 2 µH coil becomes twice 1 µH with 2 Ω each, and the shunt L1 stays
  // whole.
  const Design design{{part("C1", Series, C, 100e-12, LossForm::Parallel, 1e4), part("L1", Shunt, L, 3e-6),
                       part("L2", Series, L, 2e-6, LossForm::Series, 4)},
                      {1000, 0},
                      {50, 0},
                      1e7,
                      true};
  const QStringList all = lines(*network::spiceNetlist(design, kNote));
  const qsizetype subckt = all.indexOf(".subckt korvan_network in_p in_n out_p out_n");
  ASSERT_GT(subckt, 0);
  const QStringList body = all.mid(subckt + 1, all.size() - subckt - 2);
  EXPECT_EQ(body, QStringList({"C1_p in_p n1_p 2.0000000000000001e-10", "RC1_p in_p n1_p 5000",
                               "C1_n in_n n1_n 2.0000000000000001e-10", "RC1_n in_n n1_n 5000",
                               "L1 n1_p n1_n 3.0000000000000001e-06", "L2_p n1_p m1 9.9999999999999995e-07",
                               "RL2_p m1 out_p 2", "L2_n n1_n m2 9.9999999999999995e-07", "RL2_n m2 out_n 2"}));
  expectElementLinesTakeNumbers(body);
}

// Names SPICE cannot take, names twice, a short across a part and a
// network without series part still give a netlist of distinct elements.
TEST(SpiceNetlist, OddNamesAndWires) {
  const Design design{
      {part("Cä 1", Shunt, C, 1e-9), part("C1", Shunt, L, 1e-6, LossForm::Parallel, 0.0), part("C1", Shunt, C, 2e-9)},
      {50, 0},
      {50, 0},
      1e6};
  const QStringList all = lines(*network::spiceNetlist(design, kNote));
  const qsizetype subckt = all.indexOf(".subckt korvan_network in out gnd");
  const QStringList body = all.mid(subckt + 1, all.size() - subckt - 2);
  // The umlaut and the space each become an underscore. The coil named C1 gets an L in front,
  // since the first letter tells SPICE the kind of element, and so stays apart from the capacitor
  // C1. A parallel loss of 0 Ω turns into a 0 V source, and another joins in and out.
  EXPECT_EQ(body, QStringList({"C__1 in gnd 1.0000000000000001e-09", "LC1 in gnd 9.9999999999999995e-07",
                               "VC1 in gnd 0", "C1 in gnd 2.0000000000000001e-09", "Vwire in out 0"}));
}

TEST(SpiceNetlist, BalancedWithoutSeriesPart) {
  // The part is called "wire" so that its short, Vwire, meets the names of the connecting wires;
  // these must stay distinct as Vwire_p and Vwire_n.
  const Design design{{part("wire", Shunt, L, 1e-6, LossForm::Parallel, 0.0)}, {50, 0}, {50, 0}, 1e6, true};
  const QStringList all = lines(*network::spiceNetlist(design, kNote));
  const qsizetype subckt = all.indexOf(".subckt korvan_network in_p in_n out_p out_n");
  const QStringList body = all.mid(subckt + 1, all.size() - subckt - 2);
  EXPECT_EQ(body, QStringList({"Lwire in_p in_n 9.9999999999999995e-07", "Vwire in_p in_n 0", "Vwire_p in_p out_p 0",
                               "Vwire_n in_n out_n 0"}));
}

TEST(SpiceNetlist, NoNetlistOfValuesSpiceCannotRead) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each entry has one bad number, in the value or in the loss, so each of them must be refused on
  // its own account.
  const Part refused[] = {part("L1", Series, L, nan),
                          part("L1", Series, L, -1e-6),
                          part("C1", Shunt, C, inf),
                          part("L1", Series, L, 1e-6, LossForm::Series, inf),
                          part("L1", Series, L, 1e-6, LossForm::Parallel, nan),
                          part("L1", Series, L, 1e-6, LossForm::Parallel, -inf)};
  for (const Part& bad : refused)
    EXPECT_FALSE(network::spiceNetlist(Design{{bad}, {50, 0}, {50, 0}, 1e6}, kNote)) << bad.value << " " << bad.lossOhm;
  // An infinite parallel resistance carries no current and simply means no loss, unlike the minus
  // infinity above.
  const std::optional<QByteArray> noLoss = network::spiceNetlist(
      Design{{part("L1", Series, L, 1e-6, LossForm::Parallel, inf)}, {50, 0}, {50, 0}, 1e6}, kNote);
  ASSERT_TRUE(noLoss);
  // With .ends directly after the coil, no resistor line was written.
  EXPECT_TRUE(noLoss->contains("\nL1 in out 9.9999999999999995e-07\n.ends"));
}

// ngspice's numbers, one row per frequency: f, Zin, and the load current.
struct SpiceRow {
  double f;
  Complex zin;
  Complex loadCurrent;
};

// The reactance of a bench element realising X at f0, at frequency f.
double reactanceAt(double X, double f0, double f) { return X >= 0 ? X * f / f0 : X * f0 / f; }

// "name a b" followed by the inductor or capacitor that has reactance X at
// f0, or a wire (a 0 V source) where X is 0.
QString reactor(const QString& name, const QString& a, const QString& b, double X, double f0) {
  // From X = w0·L and X = -1/(w0·C). At 10 MHz, +50 Ω gives about 0.796 µH and -50 Ω about 318 pF;
  // the minus sign makes the capacitance positive.
  const double w0 = 2 * M_PI * f0;
  if (X > 0) return QString("L%1 %2 %3 %4\n").arg(name, a, b).arg(X / w0, 0, 'g', 17);
  if (X < 0) return QString("C%1 %2 %3 %4\n").arg(name, a, b).arg(-1 / (w0 * X), 0, 'g', 17);
  return QString("V%1 %2 %3 0\n").arg(name, a, b);
}

// Gives nothing if a file cannot be written or read or ngspice fails. The temporary folder lasts
// until the return, so the results are read before it disappears.
std::optional<std::vector<SpiceRow>> runNgspice(const QString& ngspice, const Design& design, int points) {
  QTemporaryDir dir;
  if (!dir.isValid()) return std::nullopt;
  QFile netlist(dir.filePath("network.cir"));
  if (!netlist.open(QIODevice::WriteOnly) || netlist.write(*network::spiceNetlist(design, kNote)) < 0)
    return std::nullopt;
  // Closing flushes the text to disk before ngspice opens it.
  netlist.close();
  const QString R1 = QString::number(design.source.real(), 'g', 17);
  const QString R2 = QString::number(design.load.real(), 'g', 17);
  // SPICE takes the first line as a title, so the text must begin with one. Node s1 lies between
  // the source's resistance and its reactance, and node a is the network's input.
  QString bench = "Korvan network bench\n.include network.cir\nV1 src 0 DC 0 AC 1\nR1 src s1 " + R1 + "\n" +
                  reactor("z1", "s1", "a", design.source.imag(), design.f0);
  // A balanced network has four pins: its second input is tied to ground, and the load lies
  // between the two outputs. Otherwise the third pin is ground and the load returns to node 0.
  bench += design.balanced ? "X1 a 0 outp outn korvan_network\n" : "X1 a outp 0 korvan_network\n";
  const QString loadEnd = design.balanced ? "outn" : "0";
  bench += "RL outp l1 " + R2 + "\n" + reactor("z2", "l1", loadEnd, design.load.imag(), design.f0);
  // With 7 points the steps are f0/4, from 0.5·f0 to 2·f0, so f0 itself is the third row.
  bench += QString(".ac lin %1 %2 %3\n").arg(points).arg(design.f0 / 2, 0, 'g', 17).arg(design.f0 * 2, 0, 'g', 17);
  // The input current is the voltage across R1 divided by R1. Taking the voltage at a, behind the
  // source's reactance, leaves that reactance out of zin. The load current comes from the drop
  // across RL in the same way.
  bench += ".control\nset numdgt=17\nrun\nlet zin = v(a) / ((v(src) - v(s1)) / " + R1 +
           ")\nlet il = (v(outp) - v(l1)) / " + R2 + "\nwrdata out.txt zin il\nquit 0\n.endc\n.end\n";
  QFile benchFile(dir.filePath("bench.cir"));
  if (!benchFile.open(QIODevice::WriteOnly) || benchFile.write(bench.toUtf8()) < 0) return std::nullopt;
  benchFile.close();

  QProcess process;
  // The bench names network.cir and out.txt without a path, so ngspice must run in their folder.
  process.setWorkingDirectory(dir.path());
  process.start(ngspice, {"-b", "bench.cir"});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) {
    ADD_FAILURE() << "ngspice: " << process.readAllStandardOutput().toStdString()
                  << process.readAllStandardError().toStdString();
    return std::nullopt;
  }
  QFile out(dir.filePath("out.txt"));
  if (!out.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no output: " << process.readAllStandardOutput().toStdString();
    return std::nullopt;
  }
  std::vector<SpiceRow> rows;
  for (const QByteArray& line : out.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    // wrdata repeats the frequency before each vector, which gives f, Re, Im, f, Re, Im. Field 3
    // is the second frequency and is not used; blank lines drop out here.
    if (fields.size() != 6) continue;
    rows.push_back({fields[0].toDouble(),
                    {fields[1].toDouble(), fields[2].toDouble()},
                    {fields[4].toDouble(), fields[5].toDouble()}});
  }
  return rows;
}

class SpiceNetlistInNgspice : public ::testing::TestWithParam<DesignCase> {};

TEST_P(SpiceNetlistInNgspice, InputImpedanceAndLossAgreeWithTheSweep) {
  const QString ngspice = QStandardPaths::findExecutable("ngspice");
  // The skip returns from the test, so nothing below runs without the program.
  if (ngspice.isEmpty()) GTEST_SKIP() << "ngspice is not installed";
  const Design& design = GetParam().design;
  const std::optional<std::vector<SpiceRow>> rows = runNgspice(ngspice, design, 7);
  ASSERT_TRUE(rows);
  // A fixed count keeps the loop from passing on empty or partial output.
  ASSERT_EQ(rows->size(), 7u);
  for (const SpiceRow& row : *rows) {
    SCOPED_TRACE(::testing::Message() << "f = " << row.f);
    // The bench's source and load at this frequency: fixed parts.
    Design atF = design;
    // The bench's coils and capacitors change reactance with frequency, whereas analyseAt is given
    // the impedances for one frequency. A reactance of +50 Ω at f0 is +25 Ω at f0/2, and -50 Ω
    // becomes -100 Ω there.
    atF.source = {design.source.real(), reactanceAt(design.source.imag(), design.f0, row.f)};
    atF.load = {design.load.real(), reactanceAt(design.load.imag(), design.f0, row.f)};
    const std::optional<network::SweepPoint> point = network::analyseAt(atF, row.f);
    ASSERT_TRUE(point);
    // The error is measured against the size of zin, so the same bound suits low and high
    // impedances.
    EXPECT_LE(std::abs(row.zin - point->zin), 1e-6 * std::abs(point->zin));
    // 1 V behind Z1 offers 1/(4·R1).
    const double tlDb =
        10 * std::log10(1 / (4 * design.source.real()) / (std::norm(row.loadCurrent) * design.load.real()));
    // Only the resistance of the load takes power, |I|²·R2. With R1 = 50 Ω the source offers
    // 1/200, or 5 mW, and 2.5 mW in the load would mean about 3 dB. Below 1 dB the bound is an
    // absolute 1e-6 dB, since a relative one would shrink to nothing for a lossless match.
    EXPECT_NEAR(tlDb, point->tlDb, 1e-6 * std::max(1.0, std::fabs(point->tlDb)));
  }
}

// Makes one test per design of the table, named after the case, so a failure tells which design it
// was.
INSTANTIATE_TEST_SUITE_P(Designs, SpiceNetlistInNgspice, ::testing::ValuesIn(designCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korvan::test
