// The main window's place in the settings file: a section of its own, so
// that older files without it still read and the window then opens where
// the view chooses.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "inifile.h"
#include "program.h"
#include "recording_ui.h"

using namespace korvan;

namespace {

// Each test gets its own settings folder and recording UI. program_ is declared last and so
// destroyed first, while the folder and the UI it was given still exist.
class WindowPlace : public ::testing::Test {
 protected:
  Program& start(const QByteArray& content = {}) {
    // The previous program goes before the file is written or a new one is built, so two programs
    // never share the folder. A reference from an earlier start() dangles from here on.
    program_.reset();
    // Empty content leaves the file alone: a second start() then reads what the first program
    // saved.
    if (!content.isEmpty()) {
      QFile f(folder_.filePath("KorvanV361.ini"));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    program_ = std::make_unique<Program>(ui_, ProgramSetup{.settingsFolder = folder_.path()});
    program_->start();
    return *program_;
  }
  IniFile written() const {
    QFile f(folder_.filePath("KorvanV361.ini"));
    return IniFile::parse(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
  }

  QTemporaryDir folder_;
  korvan::testing::RecordingUi ui_;
  std::unique_ptr<Program> program_;
};

TEST_F(WindowPlace, StoredAtCloseAndRestoredAtTheNextStart) {
  Program& first = start();
  EXPECT_FALSE(first.mainWindowPlaceStored());
  // A negative left edge shows that the sign survives the way through the file and back.
  first.mainWindow().moveTo(-300, 45);
  first.close();
  EXPECT_EQ(written().value("Hauptfenster", "Links"), QStringLiteral("-300"));
  EXPECT_EQ(written().value("Hauptfenster", "Oben"), QStringLiteral("45"));
  Program& second = start();
  EXPECT_TRUE(second.mainWindowPlaceStored());
  EXPECT_EQ(second.mainWindow().left(), -300);
  EXPECT_EQ(second.mainWindow().top(), 45);
  EXPECT_TRUE(ui_.shown().isEmpty()) << ui_.shown().join('|').toStdString();
}

TEST_F(WindowPlace, FilesWithoutAWholePlaceLeaveItToTheView) {
  const QByteArray older = "[Register]\r\nKarte=4\r\n[Optionen]\r\nKommastellen=2\r\n";
  // Three incomplete places: no section, Links without Oben, and an Oben that is no number. One
  // good coordinate must not count as a stored place.
  for (const QByteArray& place : {QByteArray(), QByteArray("[Hauptfenster]\r\nLinks=120\r\n"),
                                  QByteArray("[Hauptfenster]\r\nLinks=120\r\nOben=weit oben\r\n")}) {
    Program& program = start(older + place);
    EXPECT_FALSE(program.mainWindowPlaceStored()) << place.constData();
    // The rest of the file is read as before.
    EXPECT_EQ(program.mainWindow().pageControl("PageControl1").pageIndex(), 4);
    // Kommastellen=2 selects item 1, one below the stored number, while Karte=4 is page index 4
    // unchanged.
    EXPECT_EQ(program.form("Form3").radioGroup("RG_Nachkomma").itemIndex(), 1);
    program.close();
  }
  EXPECT_TRUE(ui_.shown().isEmpty()) << ui_.shown().join('|').toStdString();
}

}  // namespace
