// Texts the matching-network pages write: an imaginary part as its Enter
// writes it and as the re-formatting writes it, the caption of the
// bandwidth limit, and the ohm sign in every text the program writes from
// its start values on.

#include <QFile>

#include "program_fixture.h"

namespace korvan::test {
namespace {

const QString kOhmSign = QStringLiteral("\u2126");

class ImaginaryPartEntry : public korvan::testing::ProgramFixture {};

// Pi and T write no blank after the unit; the L page writes one.
TEST_F(ImaginaryPartEntry, IsWrittenWithABlankFirstAndTheOhmSign) {
  const struct {
    const char* field;
    int view;
    QString written;
  } cases[] = {
      {"T_E_Z1j", 0, " -300,000 " + kOhmSign},       {"T_E_Z2j", 0, " 12,500 " + kOhmSign},
      {"T_E_Z1j", 1, " -3,000E+02 " + kOhmSign},     {"T_E_Z2j", 2, " 12,500E00 " + kOhmSign},
      {"Pi_E_Z1j", 0, " -300,000 " + kOhmSign},      {"Pi_E_Z2j", 1, " 1,250E+01 " + kOhmSign},
      {"L_E_Z1j", 0, " -300,000 " + kOhmSign + " "}, {"L_E_Z2j", 2, " 12,500E00 " + kOhmSign + " "},
  };
  for (const auto& c : cases) {
    setView(c.view);
    const QString field = QString::fromLatin1(c.field);
    enter(field, field.contains("Z1j") ? "-300" : "12,5");
    EXPECT_EQ(text(field), c.written) << c.field << " view " << c.view;
  }
  EXPECT_TRUE(boxes().isEmpty()) << boxes().join('|').toStdString();
}

// The re-formatting writes every imaginary part with the blank after the unit.
TEST_F(ImaginaryPartEntry, IsReformattedWithABlankAfterTheUnit) {
  for (const char* field : {"T_E_Z1j", "Pi_E_Z2j"}) enter(field, "-300");
  setView(1);
  EXPECT_EQ(text("T_E_Z1j"), " -3,000E+02 " + kOhmSign + " ");
  EXPECT_EQ(text("Pi_E_Z2j"), " -3,000E+02 " + kOhmSign + " ");
}

class LimitCaption : public korvan::testing::ProgramFixture {
 protected:
  void SetUp() override {
    for (const char* page : {"T", "Pi"}) {
      const QString field = QString::fromLatin1(page) + "_E_";
      enter(field + "F", "10M");
      enter(field + "Z2", "50");
      enter(field + "Z1", "1000");
    }
  }
};

// The T page writes the limit in MHz after a click of the quality choice
// and in the prefix form after an entry; each calculation, the
// re-formatting's among them, keeps the form last written.
TEST_F(LimitCaption, KeepsItsFormThroughTheCalculations) {
  main().radioGroup("T_RG_Einvorgabe").select(1);
  EXPECT_EQ(caption("Label173"), "Bandbreite <=  2,271 MHz");
  setView(1);
  EXPECT_EQ(caption("Label173"), "Bandbreite <=  2,271 MHz");
  enter("T_E_F", "20M");
  EXPECT_EQ(caption("Label173"), "Bandbreite <=  4,543 M Hz");
  setView(2);
  main().button("T_B_UI").click();
  EXPECT_EQ(caption("Label173"), "Bandbreite <=  4,543 M Hz");
  // The Pi page writes the prefix form throughout.
  main().radioGroup("Pi_RG_Einvorgabe").select(1);
  EXPECT_EQ(caption("Label100"), "Bandbreite <=  2,271 MHz");
  enter("Pi_E_F", "20M");
  EXPECT_EQ(caption("Label100"), "Bandbreite <=  4,543 MHz");
}

class WrittenTexts : public korvan::testing::ProgramFixture {
 protected:
  WrittenTexts() : ProgramFixture(korvan::testing::StartProgram::Now, korvan::testing::FirstStart::StartValues) {}
  void expectNoGreekOmega(const char* when) {
    for (const auto& [field, text] : fieldTexts())
      EXPECT_FALSE(text.contains(kOmega)) << when << ": " << field.toStdString() << " " << text.toStdString();
  }
};

// The Greek capital omega looks like the ohm sign but is another
// character: a text holding it compares and stores differently.
TEST_F(WrittenTexts, HoldTheOhmSignNeverTheGreekOmega) {
  expectNoGreekOmega("start values");
  // Each view re-formats every page and runs its calculation again.
  for (int view : {1, 2, 0}) {
    setView(view);
    expectNoGreekOmega("calculated");
  }
  ASSERT_TRUE(reports().isEmpty()) << reports().join('|').toStdString();
  program().close();
  QFile file(program().settingsFilePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString stored = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(stored.contains(kOhmSign));
  EXPECT_FALSE(stored.contains(kOmega));
}

}  // namespace
}  // namespace korvan::test
