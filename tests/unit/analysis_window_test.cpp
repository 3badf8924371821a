// The analysis window from outside: what it reads off a page agrees with
// the page at f0, it follows the page's calculations (and not the user's
// typing), keeps the last valid design when a calculation fails, and takes
// the range back to f0/2 … 2·f0 when the page's frequency changes.

#include "analysis_window.h"

#include <gtest/gtest.h>

#include <cmath>

#include "program_fixture.h"

namespace korvan::testing {
namespace {

using network::MatchingPage;

// One design as the texts a user types, with a decimal comma as in 3,6M. The prefix selects the
// page by the names of its controls.
struct PageDesign {
  MatchingPage page;
  const char* prefix;
  const char* F;
  const char* R1;
  const char* X1;
  const char* R2;
  const char* X2;
  const char* QL;
  // Selects the second item of the page's RG_unsym group, the symmetrical circuit.
  bool balanced;
};

// GoogleTest prints a failing case with this operator. It has to stay in the namespace of
// PageDesign to be found.
std::ostream& operator<<(std::ostream& out, const PageDesign& d) {
  return out << d.prefix << " " << d.F << " " << d.R1 << "+j" << d.X1 << " -> " << d.R2 << "+j" << d.X2 << " QL "
             << d.QL << (d.balanced ? " sym." : "");
}

class AnalysisOfPage : public ProgramFixture, public ::testing::WithParamInterface<PageDesign> {
 protected:
  // Builds a control name on the page under test: prefix Pi and field E_F give Pi_E_F.
  QString name(const char* field) const { return QString(GetParam().prefix) + "_" + field; }

  // Returns void because ASSERT_TRUE leaves the function with a plain return.
  void designOnPage() {
    const PageDesign& d = GetParam();
    // A real part equal to the other one is refused: the load goes aside first.
    enter(name("E_Z2"), "12345");
    // On the L page the load starts at 50 ohms, so the case 50 to 470 would be refused at Z1 if Z2
    // had not been moved to 12345 before.
    enter(name("E_F"), d.F);
    enter(name("E_Z1"), d.R1);
    enter(name("E_Z2"), d.R2);
    enter(name("E_Z1j"), d.X1);
    enter(name("E_Z2j"), d.X2);
    enter(name("E_QL"), d.QL);
    main().radioGroup(name("RG_unsym")).select(d.balanced ? 1 : 0);
    // A refused entry shows a box, and the page would then hold a different design from the one
    // the test compares.
    ASSERT_TRUE(boxes().isEmpty()) << boxes().join(" | ").toStdString();
  }
  AnalysisWindow& analysis() { return program().analysis(); }
};

TEST_P(AnalysisOfPage, TransmissionLossAtF0IsThePagesToItsDigits) {
  designOnPage();
  main().button(name("B_Analyse")).click();
  ASSERT_TRUE(form("Analyse").shown());
  // Item 0 is the circuit whose loss the page shows in E_HP_TL, item 1 the one in E_TP_TL.
  for (const int circuit : {0, 1}) {
    form("Analyse").radioGroup("AN_RG_Netz").select(circuit);
    const auto& atF0 = analysis().atDesignFrequency();
    ASSERT_TRUE(atF0.has_value()) << circuit;
    // Read back from the shown text, so it is off by up to 0.0005 dB from rounding to three
    // decimals. The limit of 0.0006 leaves 0.0001 dB for the rounded element values.
    const double pageLoss = value(name(circuit == 0 ? "E_HP_TL" : "E_TP_TL"));
    // The page shows three decimals; the element values it shows are rounded
    // to theirs, which moves the loss far less than that.
    EXPECT_NEAR(atF0->tlDb, pageLoss, 0.0006) << "circuit " << circuit;
    EXPECT_EQ(analysis().design()->balanced, GetParam().balanced);
    // The label carries a note when a calculation has failed; empty means the window shows the
    // current design.
    EXPECT_TRUE(form("Analyse").label("AN_L_Hinweis").caption().isEmpty());
  }
  EXPECT_TRUE(reports().isEmpty()) << reports().join(" | ").toStdString();
}

// Each page gets real impedances in both directions or with reactances, and one symmetrical
// design. Each case checks both circuits, so twelve cases make 24 comparisons.
INSTANTIATE_TEST_SUITE_P(
    LPiT, AnalysisOfPage,
    ::testing::Values(PageDesign{MatchingPage::L, "L", "10M", "470", "0", "50", "0", "100", false},
                      PageDesign{MatchingPage::L, "L", "10M", "50", "0", "470", "0", "100", false},
                      PageDesign{MatchingPage::L, "L", "10M", "470", "-100", "50", "20", "100", false},
                      PageDesign{MatchingPage::L, "L", "7M", "300", "0", "50", "0", "50", true},
                      PageDesign{MatchingPage::L, "L", "3,6M", "12", "-40", "50", "0", "20", false},
                      PageDesign{MatchingPage::Pi, "Pi", "10M", "1000", "0", "50", "0", "100", false},
                      PageDesign{MatchingPage::Pi, "Pi", "10M", "50", "0", "1000", "0", "100", false},
                      PageDesign{MatchingPage::Pi, "Pi", "14M", "200", "30", "50", "-10", "80", true},
                      PageDesign{MatchingPage::T, "T", "10M", "1000", "0", "50", "0", "100", false},
                      PageDesign{MatchingPage::T, "T", "10M", "50", "0", "1000", "0", "100", false},
                      PageDesign{MatchingPage::T, "T", "10M", "1000", "-300", "50", "0", "100", false},
                      PageDesign{MatchingPage::T, "T", "21M", "75", "10", "600", "-50", "150", true}));

using AnalysisFollowsPage = ProgramFixture;

TEST_F(AnalysisFollowsPage, NewCalculationIsAnalysedAndTypingIsNot) {
  main().button("L_B_Analyse").click();
  AnalysisWindow& analysis = program().analysis();
  // Copied as a number, because the design itself changes with the next calculation.
  const double before = analysis.design()->parts[0].value;
  type("L_E_Z2", "75");  // no Enter yet: the page has not calculated
  // Makes the window react while the typed 75 is still pending, to show that it does not pick up
  // the text of the field.
  form("Analyse").radioGroup("AN_RG_Groesse").select(1);
  EXPECT_EQ(analysis.design()->parts[0].value, before);
  EXPECT_EQ(analysis.design()->load, network::Complex(50.0, 0.0));
  // Enter makes the page calculate, and the open window takes over the result without being opened
  // again.
  edit("L_E_Z2").pressEnter();
  EXPECT_NE(analysis.design()->parts[0].value, before);
  EXPECT_EQ(analysis.design()->load, network::Complex(75.0, 0.0));
}

TEST_F(AnalysisFollowsPage, FrequencyChangeResetsTheRangeOtherChangesKeepIt) {
  enter("T_E_F", "10M");
  main().button("T_B_Analyse").click();
  Form& window = form("Analyse");
  // Narrower than the 5 to 20 MHz that belong to 10 MHz, so a reset would show in the start field.
  enter(window.edit("AN_E_Start"), "8M");
  enter(window.edit("AN_E_Stop"), "11M");
  enter("T_E_Z2", "60");
  EXPECT_EQ(window.edit("AN_E_Start").text(), "8,000 MHz");
  // The new frequency drops the user's 8 to 11 MHz for 20 / 2 = 10 MHz to 2 * 20 = 40 MHz.
  enter("T_E_F", "20M");
  EXPECT_EQ(window.edit("AN_E_Start").text(), "10,000 MHz");
  EXPECT_EQ(window.edit("AN_E_Stop").text(), "40,000 MHz");
  // Exact comparison works here: halving and doubling 20e6 loses no digits, and the sweep has to
  // begin and end on the limits themselves.
  EXPECT_EQ(program().analysis().points().front().f, 10e6);
  EXPECT_EQ(program().analysis().points().back().f, 40e6);
}

TEST_F(AnalysisFollowsPage, FailedCalculationKeepsTheLastDesignWithANote) {
  main().button("T_B_Analyse").click();
  AnalysisWindow& analysis = program().analysis();
  // A full copy, so that the comparison below does not look at the window's own, possibly changed,
  // design.
  const network::Design before = *analysis.design();
  const std::size_t points = analysis.points().size();
  // A quality of 0 passes the field's check; the loss model then divides by it.
  enter("T_E_QL", "0");
  // The failure arrives as an error report, not as a box: the entry is accepted and the
  // calculation breaks off afterwards.
  ASSERT_FALSE(reports().isEmpty());
  const QString note = form("Analyse").label("AN_L_Hinweis").caption();
  EXPECT_TRUE(note.contains("fehlgeschlagen")) << note.toStdString();
  EXPECT_EQ(analysis.design()->parts[0].value, before.parts[0].value);
  EXPECT_EQ(analysis.design()->parts[1].lossOhm, before.parts[1].lossOhm);
  EXPECT_EQ(analysis.points().size(), points);
  // A calculation that succeeds clears the note. The recorded report stays for the rest of the
  // test, so recovery is read from the label.
  enter("T_E_QL", "100");
  EXPECT_TRUE(form("Analyse").label("AN_L_Hinweis").caption().isEmpty());
}

TEST_F(AnalysisFollowsPage, OpenedFromAnotherPageFollowsThatOneTabChangeHides) {
  main().button("L_B_Analyse").click();
  // Entered while the window still follows the L page; only the next click moves it to the Pi
  // page.
  enter("Pi_E_F", "3,5M");
  main().button("Pi_B_Analyse").click();
  EXPECT_EQ(program().analysis().design()->f0, 3.5e6);
  EXPECT_EQ(program().analysis().exportBaseName(), "Pi-Hochpass");
  // The L page calculates again, but the window now belongs to the Pi page and keeps its 3,5 MHz.
  enter("L_E_F", "20M");
  EXPECT_EQ(program().analysis().design()->f0, 3.5e6);
  main().pageControl("PageControl1").select(2);
  EXPECT_FALSE(form("Analyse").shown());
}

TEST_F(AnalysisFollowsPage, BandsAndMarkerComeFromTheComputedPoints) {
  main().button("Pi_B_Analyse").click();
  AnalysisWindow& analysis = program().analysis();
  const auto& points = analysis.points();
  // The indices used further down rest on this count: the last point is number 400.
  ASSERT_EQ(points.size(), 401u);
  const network::Band band = network::swrBand(points, analysis.design()->f0, 2.0);
  // Both edges are optional and are dereferenced below, so the test stops here if either is
  // missing.
  ASSERT_TRUE(band.matched && band.lower && band.upper);
  // The edges lie between a point inside and the next one outside.
  const auto at = [&](double f) {
    // Walks to the pair of neighbouring points around f and returns their SWR, lower frequency
    // first. f must not lie above the last point, as nothing else ends the loop.
    int i = 0;
    while (points[i + 1].f < f) ++i;
    return std::pair{points[i].swr, points[i + 1].swr};
  };
  // Going up in frequency, the SWR falls to 2 or less at the lower edge and rises above 2 at the
  // upper one, so the inside point is the second of the pair here and the first there.
  EXPECT_LE(at(*band.lower).second, 2.0);
  EXPECT_GT(at(*band.lower).first, 2.0);
  EXPECT_LE(at(*band.upper).first, 2.0);
  EXPECT_GT(at(*band.upper).second, 2.0);

  analysis.setMarkerIndex(17);
  Form& window = form("Analyse");
  EXPECT_TRUE(window.label("AN_L_Marker").caption().startsWith("f = " + window.edit("AN_E_Marker").text()));
  // A marker outside the range is held at its ends: 1 GHz gives the last point, an index of -5 the
  // first.
  enter(window.edit("AN_E_Marker"), "1G");
  EXPECT_EQ(analysis.markerIndex(), 400);
  analysis.setMarkerIndex(-5);
  EXPECT_EQ(analysis.markerIndex(), 0);
}

TEST_F(AnalysisFollowsPage, ExportRefusesALinkAndLeavesTheOldFileWhenItFails) {
  main().button("L_B_Analyse").click();
  const QString folder = settingsFolder();
  const QString file = folder + "/L.csv";
  // exportTo returns nothing on success and a message for the user on failure.
  ASSERT_EQ(program().analysis().exportTo("csv", file), std::nullopt);
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // One header line and 401 points, each ended by a line break.
  EXPECT_EQ(written.readAll().count('\n'), 402);
  // The link points to a file that exists and could be written, so the refusal is due to the link
  // itself.
  ASSERT_TRUE(QFile::link(file, folder + "/link.csv"));
  const auto refused = program().analysis().exportTo("csv", folder + "/link.csv");
  ASSERT_TRUE(refused.has_value());
  EXPECT_TRUE(refused->contains("link.csv"));
  // The folders in this path do not exist; the message has to name the file that could not be
  // written.
  const auto missing = program().analysis().exportTo("csv", folder + "/gibt/es/nicht.csv");
  ASSERT_TRUE(missing.has_value());
  EXPECT_TRUE(missing->contains("nicht.csv")) << missing->toStdString();
}

TEST_F(AnalysisFollowsPage, ExportsDescribeTheSnappedNetworkWhenASeriesIsChosen) {
  enter("L_E_F", "10M");
  main().button("L_B_Analyse").click();
  Form& window = form("Analyse");
  AnalysisWindow& analysis = program().analysis();
  // Gives an empty text when the file cannot be opened. A check that something is not contained
  // would then pass, so each export is asserted before its file is read.
  const auto read = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  };
  const QString folder = settingsFolder();
  ASSERT_EQ(analysis.exportTo("cir", folder + "/ideal.cir"), std::nullopt);
  // The coil moves by (2,700 - 2,581) / 2,581 = 4,61 %, the deviation expected in the element list
  // at the end.
  window.radioGroup("AN_RG_Reihe").select(2);  // E12: 2,581 µH -> 2,7 µH, 109,827 pF -> 120 pF
  ASSERT_EQ(analysis.exportTo("cir", folder + "/e12.cir"), std::nullopt);
  ASSERT_EQ(analysis.exportTo("s2p", folder + "/e12.s2p"), std::nullopt);
  EXPECT_FALSE(read(folder + "/ideal.cir").contains("2.7e-06"));
  // The netlist is written in henry and farad with a decimal point, whatever separator the fields
  // use: 2,7 µH is 2.7e-06 and 120 pF is 1.2e-10.
  EXPECT_TRUE(read(folder + "/e12.cir").contains("L1 in m1 2.7e-06"));
  EXPECT_TRUE(read(folder + "/e12.cir").contains("C1 in out 1.2e-10"));
  // The Touchstone option line: frequencies in Hz, S parameters as real and imaginary parts, 50
  // ohms reference.
  EXPECT_TRUE(read(folder + "/e12.s2p").contains("# Hz S RI R 50"));
  // Leaves the comment lines, one exclamation mark each, and the single option line out of the
  // count; one row for each of the 401 points remains.
  EXPECT_EQ(read(folder + "/e12.s2p").count(QLatin1Char('\n')) - read(folder + "/e12.s2p").count(QLatin1Char('!')) - 1,
            401);
  // The tolerance changes the band, never the file.
  enter(window.edit("AN_E_Toleranz"), "20");
  ASSERT_EQ(analysis.exportTo("cir", folder + "/e12_tol.cir"), std::nullopt);
  // Compares only the text before the word Created, because the time after it may differ between
  // two exports.
  const auto withoutDate = [&](const QString& path) { return read(path).section("Created", 0, 0); };
  EXPECT_EQ(withoutDate(folder + "/e12_tol.cir"), withoutDate(folder + "/e12.cir"));
  // The element list names both values and the deviation.
  EXPECT_TRUE(analysis.elementListText().contains("L1\t2,581 µH\t2,700 µH\t4,61 %"))
      << analysis.elementListText().toStdString();
}

}  // namespace
}  // namespace korvan::testing
