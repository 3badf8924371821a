/*
 * Runs the whole program on a temporary settings folder and checks both the bytes it leaves there
 * and the state the next run shows. A test puts a file or enters values, starts the program,
 * closes it, and then reads the file back or starts again. Closing is what writes the settings, so
 * the file may be judged only after close(). The folder outlives each program and carries the
 * state from run to run, while the recorded messages begin anew with each start().
 */
#include "settings_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "inifile.h"
#include "program.h"
#include "recording_ui.h"

using namespace korvan;
using korvan::testing::RecordingUi;

namespace {

// Three bytes long, which is why the section scan below skips them with mid(3).
const QByteArray kBom("\xef\xbb\xbf");

// Runs of the program on one settings folder, one after another.
class SettingsRuns : public ::testing::Test {
 protected:
  // The old program goes first, because it was built on the ui object that the next line replaces.
  // The returned reference, and forms or fields taken from it, last only until the next start().
  Program& start(QChar separator = QLatin1Char(',')) {
    program_.reset();
    ui_ = std::make_unique<RecordingUi>();
    program_ = std::make_unique<Program>(*ui_, ProgramSetup{.separator = separator, .settingsFolder = folder_.path()});
    program_->start();
    return *program_;
  }
  QString file() const { return folder_.filePath("KorvanV361.ini"); }
  // A file that cannot be opened reads as empty, so a missing file and an empty one look the same
  // here; where that matters, tests ask QFile::exists.
  QByteArray bytes(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Opening for writing truncates, so the content replaces whatever an earlier run left. The file
  // is closed on return, before a following start() reads it. A failed assertion leaves only this
  // helper, not the test.
  void put(const QByteArray& content) const {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  // Parses the file from disk on each call, so it shows the state of the last close().
  IniFile written() const { return IniFile::parse(bytes(file())); }
  Form& main() const { return program_->mainWindow(); }
  Form& options() const { return program_->form("Form3"); }
  void enter(const QString& name, const QString& typed) {
    Edit& field = main().edit(name);
    field.setUserText(typed);
    field.pressEnter();
  }

  // Members are destroyed in reverse order: the program first, then the ui it was built on, and
  // the folder last.
  QTemporaryDir folder_;
  std::unique_ptr<RecordingUi> ui_;
  std::unique_ptr<Program> program_;
};

// Rows refer to controls by name, so a renamed or misspelled control would be noticed only when
// the program runs. This looks up each name in all the windows.
TEST_F(SettingsRuns, EveryRowNamesAControlOfTheProgram) {
  Program& program = start();
  for (const SettingSection& section : program.settingsLayout().writeOrder())
    for (const SettingRow& row : section.rows) {
      // A row without a control name has nothing to look up.
      if (row.control.isEmpty()) continue;
      bool found = false;
      for (Form* window : program.forms()) found = found || window->find(row.control);
      EXPECT_TRUE(found) << section.name.toStdString() << "/" << row.key.toStdString();
    }
}

TEST_F(SettingsRuns, CloseWritesEverySectionInOrderAndTheSameBytesTwice) {
  start().close();
  const QByteArray first = bytes(file());
  ASSERT_TRUE(first.startsWith(kBom));
  // Each CR LF pair contains exactly one LF, so equal counts in the next line mean that no LF
  // stands alone.
  EXPECT_FALSE(first.contains("\n\n")) << "LF without CR";
  EXPECT_EQ(first.count("\r\n"), first.count("\n"));
  QStringList sections;
  // Splitting at LF leaves the CR on each line; trimmed() removes it before the header is
  // compared.
  for (const QByteArray& line : first.mid(3).split('\n'))
    if (line.startsWith('[')) sections << QString::fromUtf8(line.trimmed());
  // The list comparison is strict: a section that is missing, added or moved fails it.
  const QStringList expected = {"[dB-Register]",
                                "[dB-U]",
                                "[dB-P]",
                                "[dBrel]",
                                "[dBm]",
                                "[dBuV]",
                                "[XL]",
                                "[XC]",
                                "[RLC-Register]",
                                "[RLC-Netzwerk-Reihe]",
                                "[RLC-Netzwerk-Parallel]",
                                "[LC-Schwingkreis]",
                                "[RC-Glieder]",
                                "[Pi-T-Att]",
                                "[PS-Gleich]",
                                "[R-Netz]",
                                "[L-Netz]",
                                "[Pi-Netz]",
                                "[T-Netz]",
                                "[VSWR]",
                                "[Analyse]",
                                "[Register]",
                                "[Hauptfenster]",
                                "[Optionen]",
                                "[Dezimalseparator]"};
  EXPECT_EQ(sections, expected);
  // The two sections are matched as one block, which also fixes that nothing stands between them.
  // On failure the end of the file is printed.
  EXPECT_TRUE(
      first.contains("[Optionen]\r\nKommastellen=3\r\nPos_UI_Fenster=2\r\nKurzhinweise=0\r\n"
                     "AutoUpdate=0\r\nZahlenDarstellung=0\r\n[Dezimalseparator]\r\nDezimals=,\r\n"))
      << first.right(200).toStdString();
  EXPECT_TRUE(first.contains("[VSWR]\r\nSWR="));
  EXPECT_TRUE(first.contains("[dB-U]\r\nVa=0\r\nUin-Zahl="));

  // Started from the start values, the file reads back to the same state.
  start().close();
  // The second run read what the first wrote, so equal bytes mean that reading changed no value. A
  // clean file also gets no backup copy.
  EXPECT_EQ(bytes(file()), first);
  EXPECT_FALSE(QFile::exists(file() + ".bak"));
}

TEST_F(SettingsRuns, FieldsSelectionsAndOptionsComeBack) {
  start();
  enter("dBm_E_dB", "13");
  enter("XL_E_F", "7k");
  main().radioGroup("XLXC_RG_XL").select(1);
  main().radioGroup("RC_RG_Schaltung").select(2);
  main().radioGroup("Pi_RG_unsym").select(1);
  main().pageControl("PageControl1").select(7);
  options().radioGroup("RG_Nachkomma").select(1);
  options().radioGroup("UI_Position").select(0);
  options().checkBox("CBKurzhinweise").click();
  main().edit("XL_E_R").click();
  // Taken before close(), because the controls belong to the program that the next start()
  // destroys. The cast picks the edit fields out of the mixed controls.
  std::map<QString, QString> before;
  for (const auto& control : main().controls())
    if (auto* e = dynamic_cast<Edit*>(control.get())) before[e->name()] = e->text();
  const QString colour = main().edit("XL_E_R").colour();
  program_->close();

  start();
  EXPECT_EQ(main().pageControl("PageControl1").pageIndex(), 7);
  EXPECT_EQ(main().radioGroup("XLXC_RG_XL").itemIndex(), 1);
  EXPECT_EQ(main().radioGroup("RC_RG_Schaltung").itemIndex(), 2);
  EXPECT_EQ(main().radioGroup("Pi_RG_unsym").itemIndex(), 1);
  EXPECT_EQ(options().radioGroup("RG_Nachkomma").itemIndex(), 1);
  EXPECT_EQ(options().radioGroup("UI_Position").itemIndex(), 0);
  EXPECT_TRUE(options().checkBox("CBKurzhinweise").checked());
  EXPECT_EQ(main().edit("XL_E_R").colour(), colour);
  // Only dBm_E_dB and XL_E_F were typed in; the other fields must come back as they were shown
  // too.
  for (const char* name : {"dBm_E_dB", "dBm_E_lin", "XL_E_F", "XL_E_X", "RC_E_F", "Pi_E_Z1", "VSWR_E_SWR"})
    EXPECT_EQ(main().edit(name).text(), before[name]) << name;
  EXPECT_EQ(ui_->shown(), QStringList());
}

TEST_F(SettingsRuns, AFileWrittenWithACommaIsReadWithAPoint) {
  start(QLatin1Char(','));
  enter("dBm_E_dB", "13,5");
  const QString shown = main().edit("dBm_E_lin").text();
  // Without a comma in the text, the replacement below would change nothing and the comparison
  // would prove little.
  ASSERT_TRUE(shown.contains(QLatin1Char(',')));
  program_->close();
  start(QLatin1Char('.'));
  // Works on a copy, since replace() alters the string it is called on.
  EXPECT_EQ(main().edit("dBm_E_lin").text(), QString(shown).replace(',', '.'));
  program_->close();
  // The file names the separator of the run that wrote it, not the one it was read with.
  EXPECT_EQ(written().value("Dezimalseparator", "Dezimals"), QStringLiteral("."));
}

TEST_F(SettingsRuns, HostileFilesStartWithDefaultsAndAreReplacedByAValidFile) {
  // A section the program does not know. It must survive the rewriting in each case that contains
  // it.
  const QByteArray unknown = "[Fremd]\r\nbleibt=ja\r\n";
  struct Case {
    const char* what;
    QByteArray content;
    bool backup;
  };
  QByteArray garbage;
  // 131 is odd, so the values repeat only after 256 steps: 7, 138, 13, 144 and so on. 2000 bytes
  // therefore hold each byte value at least seven times, control characters included.
  for (int i = 0; i < 2000; ++i) garbage += char((i * 131 + 7) % 256);
  // Control characters and a broken header count as damage and call for a backup. A missing BOM, a
  // cut-off end, duplicates and values out of range do not.
  const Case cases[] = {
      {"empty", QByteArray(), false},
      {"no BOM", unknown + "[dBm]\nImpedanz=75,000 \xe2\x84\xa6\n", false},
      {"truncated", kBom + unknown + "[dBm]\r\nImpedanz=75,0", false},
      {"binary garbage", garbage + "\r\n" + unknown, true},
      {"control characters", unknown + "[dBm]\r\nImpedanz=7\x01\x02\r\n", true},
      {"header without ]", unknown + "[XL\r\nF-L-X=0\r\n", true},
      {"duplicates", unknown + "[dBm]\r\nImpedanz=60\r\nImpedanz=70\r\n[dBm]\r\nImpedanz=80\r\n", false},
      {"values that do not fit",
       unknown + "[XL]\r\nF-L-X=kein\r\nSchrift_Guete=rot\r\n[Optionen]\r\nKommastellen=9\r\nZahlenDarstellung=-4\r\n",
       false},
      {"huge value", unknown + "[dBm]\r\nImpedanz=" + QByteArray(1024 * 1024, '7') + "\r\n", false},
  };
  for (const Case& c : cases) {
    // The copy left by the previous case would otherwise satisfy the check for this one.
    QFile::remove(file() + ".bak");
    put(c.content);
    Program& program = start();
    EXPECT_EQ(ui_->shown(), QStringList()) << c.what;
    // A copy is kept exactly when the user is told about the damage.
    EXPECT_EQ(ui_->messages.size(), c.backup ? 1 : 0) << c.what;
    program.close();
    const IniFile back = written();
    EXPECT_TRUE(back.readCleanly()) << c.what;
    EXPECT_TRUE(back.value("dBm", "Impedanz").has_value()) << c.what;
    EXPECT_EQ(back.value("Dezimalseparator", "Dezimals"), QStringLiteral(",")) << c.what;
    // Only the empty case lacks the foreign section. The lookup uses "fremd" for a header written
    // [Fremd], so it also relies on names matching regardless of case.
    if (c.content.contains("[Fremd]")) {
      EXPECT_EQ(back.value("fremd", "bleibt"), QStringLiteral("ja")) << c.what;
    }
    EXPECT_EQ(QFile::exists(file() + ".bak"), c.backup) << c.what;
    if (c.backup) {
      EXPECT_EQ(bytes(file() + ".bak"), c.content) << c.what;
    }
  }
}

// Bad values stand before and after a good one, the impedance, which must still arrive. The
// selections -3 and 17 both fall back to index 2, whereas Kommastellen=0 is valid and means one
// decimal place.
TEST_F(SettingsRuns, UnreadableValuesTakeTheirDefaultsAndReadingGoesOn) {
  put(kBom +
      "[dB-U]\r\na-lin=kein Faktor\r\n[dBrel]\r\nRef-Zahl=x\r\n[dBm]\r\nImpedanz=75,000 \xe2\x84\xa6\r\n"
      "[XL]\r\nF-L-X=-3\r\n[XC]\r\nF-C-X=17\r\n[Optionen]\r\nKommastellen=0\r\n");
  start();
  EXPECT_EQ(main().edit("dB_U_a_lin").text(), QStringLiteral("10,000"));
  EXPECT_EQ(main().label("dB_L_U_Verstaerkung").caption(), QStringLiteral("Verstärkung"));
  EXPECT_TRUE(main().edit("dBrelU_E_0dB").text().startsWith("775")) << main().edit("dBrelU_E_0dB").text().toStdString();
  EXPECT_EQ(main().edit("dBm_E_R").text(), QString::fromUtf8("75,000 \xe2\x84\xa6"));
  EXPECT_EQ(main().radioGroup("XLXC_RG_XL").itemIndex(), 2);
  EXPECT_EQ(main().radioGroup("XLXC_RG_XC").itemIndex(), 2);
  EXPECT_EQ(options().radioGroup("RG_Nachkomma").itemIndex(), 0);
  EXPECT_EQ(program_->context().decimals(), 1);
}

// At an SWR of 10000 the share of power taken by the load is 4·10000/10001², about 0.04 %. The
// forward power must therefore appear as stored, 40 W.
TEST_F(SettingsRuns, TotalReflectionKeepsTheStoredForwardPower) {
  put(kBom + "[VSWR]\r\nSWR=10000,000\r\nPG=40,000 W\r\nZ1=50,000 \xe2\x84\xa6\r\n");
  start();
  EXPECT_EQ(main().edit("VSWR_E_Pv").text(), QStringLiteral("40,000 W"));
  EXPECT_TRUE(main().edit("VSWR_E_SWR").text().startsWith("10000")) << main().edit("VSWR_E_SWR").text().toStdString();
}

TEST_F(SettingsRuns, AFailedWriteIsShownAndTheProgramStillEnds) {
  // A directory in the file's place makes the write fail without relying on permissions.
  ASSERT_TRUE(QDir().mkpath(file()));
  Program& program = start();
  program.close();
  EXPECT_TRUE(program.closed());
  ASSERT_EQ(ui_->boxes.size(), 1);
  EXPECT_TRUE(ui_->boxes.front().contains("KorvanV361.ini"));
}

}  // namespace

namespace {

TEST_F(SettingsRuns, AStoredParallelCircuitComesBackAsItWasShown) {
  // L computed by the parallel circuit where the losses dominate: L follows
  // Rv and Rv follows L, so recalculating L on reading would give another
  // value each time (here 659,195 µH).
  put(kBom +
      "[LC-Schwingkreis]\r\nF-L-C_P=1\r\nFrequenz_P=5,000 Hz\r\nInduktivitaet_P=389,486 H\r\n"
      "Kapazitaet_P=1,000 nF\r\nGuete_L_P=100,000\r\nVerlust_R_L_P=122,361 \xe2\x84\xa6\r\nP_Schaltung=0\r\n");
  Program& program = start();
  EXPECT_EQ(main().edit("LC_E_P_L").text(), "389,486 H");
  EXPECT_EQ(main().edit("LC_E_P_R").text(), "122,361 \u2126");
  program.close();
  // Checked in the file as well, since a recalculation on closing would not show in the fields
  // read above.
  EXPECT_EQ(written().value("LC-Schwingkreis", "Induktivitaet_P"), "389,486 H");
  EXPECT_EQ(ui_->shown(), QStringList());
}

TEST_F(SettingsRuns, AValueWhoseCalculationFailsIsKeptAndTheFailureShownOnce) {
  // Taken by the field when entered; its calculation overflowed then too.
  put(kBom + "[dBrel]\r\nplusminusdB=6000000,000 dB\r\n");
  Program& program = start();
  EXPECT_EQ(main().edit("dBrelU_E_pmdB").text(), "6000000,000 dB");
  EXPECT_EQ(ui_->shown().size(), 1);
  program.close();
  EXPECT_EQ(written().value("dBrel", "plusminusdB"), "6000000,000 dB");
}

}  // namespace
