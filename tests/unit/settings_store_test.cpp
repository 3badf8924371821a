/*
 * Puts the settings file into awkward states on a real file system and checks what the program
 * shows, what it leaves on disk and what it must not touch. Messages are expected from reading at
 * start(), boxes from a write that fails at close(), so the tests count the two separately. Each
 * start() brings a new recorder, while the folder with the file and its .bak copy stays for the
 * whole test.
 */
#include "settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "failing_disk.h"
#include "inifile_disk.h"
#include "program.h"
#include "recording_ui.h"

using namespace korvan;
using korvan::testing::RecordingUi;

namespace {

const QByteArray kBom("\xef\xbb\xbf");

// The settings file in the places the world puts it: on a full or broken
// disk, as a link, a FIFO or a file too large, damaged.
class SettingsOnDisk : public ::testing::Test {
 protected:
  // Destroys the old program before the ui it was built on. With startValues off, dBm_E_R shows
  // 50,000 when no stored impedance is taken, which the tests use to tell a refused file from a
  // read one.
  Program& start() {
    program_.reset();
    ui_ = std::make_unique<RecordingUi>();
    program_ = std::make_unique<Program>(
        *ui_, ProgramSetup{.separator = QLatin1Char(','), .settingsFolder = folder_.path(), .startValues = false});
    program_->start();
    return *program_;
  }
  QString file() const { return folder_.filePath("KorvanV361.ini"); }
  // The marker for an unreadable file differs from an empty result, so a lost file cannot pass for
  // an empty one.
  static QByteArray bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
  }
  static void put(const QString& path, const QByteArray& content) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(content), content.size());
  }
  // Hidden and system entries are included, so a leftover temporary file, a dangling link or a
  // FIFO would be listed too.
  QStringList entries() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  void enter(const QString& name, const QString& typed) {
    Edit& field = program_->mainWindow().edit(name);
    field.setUserText(typed);
    field.pressEnter();
  }

  QTemporaryDir folder_;
  std::unique_ptr<RecordingUi> ui_;
  std::unique_ptr<Program> program_;
};

TEST_F(SettingsOnDisk, AFullOrBrokenDiskKeepsThePreviousFileAndSaysWhy) {
  const DiskFault faults[] = {{DiskFault::At::Write, ENOSPC, 0},
                              {DiskFault::At::Write, ENOSPC, 700},
                              {DiskFault::At::Fsync, EIO, 0},
                              {DiskFault::At::Rename, EIO, 0}};
  start();
  program_->close();
  // The file of one undisturbed run, which each of the faults below must leave unchanged.
  const QByteArray previous = bytes(file());
  for (const DiskFault& fault : faults) {
    start();
    // Makes the new content differ from the old; otherwise unchanged bytes would not show that the
    // write was given up.
    enter("dBm_E_R", "75");
    {
      // The fault lasts only for this block, so the checks below work on a normal disk again.
      FailingDisk disk(fault);
      program_->close();
    }
    ASSERT_EQ(ui_->boxes.size(), 1) << int(fault.at);
    EXPECT_TRUE(ui_->boxes[0].contains(QDir::toNativeSeparators(file()))) << ui_->boxes[0].toStdString();
    EXPECT_TRUE(ui_->boxes[0].contains(fault.error == ENOSPC ? "kein Platz mehr" : "Ein- oder Ausgabefehler"))
        << ui_->boxes[0].toStdString();
    EXPECT_EQ(bytes(file()), previous);
    // Neither a half-written temporary file nor a backup may remain.
    EXPECT_EQ(entries(), QStringList{"KorvanV361.ini"});
  }
}

TEST_F(SettingsOnDisk, ALinkIsNeitherReadNorWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath("fremd.ini");
  const QByteArray foreign = kBom + "[dBm]\r\nImpedanz=75,000 \xe2\x84\xa6\r\n";
  put(target, foreign);
  const QString dangling = elsewhere.filePath("nie_angelegt.ini");
  for (const QString& linkTarget : {target, dangling}) {
    // Removes the regular file that the previous round left in the link's place, since a link
    // cannot be made over it.
    QFile::remove(file());
    ASSERT_TRUE(QFile::link(linkTarget, file()));
    start();
    // The default, not the 75,000 that the first link's target holds.
    EXPECT_EQ(program_->mainWindow().edit("dBm_E_R").text(), "50,000");
    ASSERT_EQ(ui_->messages.size(), 1);
    EXPECT_TRUE(ui_->messages[0].contains("ein symbolischer Verweis")) << ui_->messages[0].toStdString();
    program_->close();
    EXPECT_EQ(ui_->boxes, QStringList());
    // Closing replaced the link itself by a regular file; the two checks after the loop show that
    // nothing went through to either target.
    EXPECT_FALSE(QFileInfo(file()).isSymLink());
    EXPECT_TRUE(IniFile::parse(bytes(file())).value("dBm", "Impedanz").has_value());
  }
  EXPECT_EQ(bytes(target), foreign);
  EXPECT_FALSE(QFileInfo::exists(dangling));
}

TEST_F(SettingsOnDisk, AFifoDoesNotHoldUpTheStart) {
  // Opening a FIFO for reading normally blocks until a writer appears. None does here, so a plain
  // open would hang the start.
  ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0);
  start();
  ASSERT_EQ(ui_->messages.size(), 1);
  EXPECT_TRUE(ui_->messages[0].contains("FIFO")) << ui_->messages[0].toStdString();
  EXPECT_EQ(program_->mainWindow().edit("dBm_E_R").text(), "50,000");
  program_->close();
  EXPECT_TRUE(QFileInfo(file()).isFile());
}

TEST_F(SettingsOnDisk, AFileOverTheCapIsMovedAsideNotCopied) {
  {
    QFile big(file());
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 2 GiB, 32 times the cap of 64 MB.
    ASSERT_TRUE(big.resize(2LL * 1024 * 1024 * 1024));  // sparse: no blocks taken
  }
  struct stat before {};
  ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &before), 0);
  start();
  ASSERT_EQ(ui_->messages.size(), 1);
  EXPECT_TRUE(ui_->messages[0].contains("größer als 64 MB")) << ui_->messages[0].toStdString();
  EXPECT_TRUE(ui_->messages[0].contains("KorvanV361.ini.bak")) << ui_->messages[0].toStdString();
  struct stat kept {};
  ASSERT_EQ(::stat(QFile::encodeName(file() + ".bak").constData(), &kept), 0);
  // A rename keeps the inode number, while a copy would have received a new one.
  EXPECT_EQ(kept.st_ino, before.st_ino);
  EXPECT_FALSE(QFileInfo::exists(file()));
  program_->close();
  EXPECT_LT(QFileInfo(file()).size(), 64 * 1024);
}

TEST_F(SettingsOnDisk, ADamagedFileIsReportedOnceWithItsSectionsAndItsCopy) {
  // Damage sits before the first section, in [dBm] and in [PS-Gleich]; [XL] is intact and must not
  // be named.
  const QByteArray damaged = kBom +
                             "vorne\x01\r\n[dBm]\r\nImpedanz=75,000 \xe2\x84\xa6\r\n\x02kaputt\r\n"
                             "[XL]\r\nFrequenz=2,000 kHz\r\n[PS-Gleich]\r\nXs\x03=1\r\n";
  put(file(), damaged);
  start();
  // The intact line of a damaged section is still read.
  EXPECT_EQ(program_->mainWindow().edit("dBm_E_R").text(), "75,000 \u2126");
  ASSERT_EQ(ui_->messages.size(), 1);
  const QString& message = ui_->messages[0];
  EXPECT_TRUE(message.contains("konnte nicht vollständig gelesen werden")) << message.toStdString();
  EXPECT_TRUE(message.contains("die Zeilen vor dem ersten Abschnitt, [dBm], [PS-Gleich]")) << message.toStdString();
  EXPECT_FALSE(message.contains("[XL]")) << message.toStdString();
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file() + ".bak"))) << message.toStdString();
  EXPECT_EQ(bytes(file() + ".bak"), damaged);
  program_->close();
  // This run reads the file written by the close before, so it has nothing to report and must
  // leave the copy alone.
  start();
  EXPECT_EQ(ui_->messages, QStringList());
  EXPECT_EQ(bytes(file() + ".bak"), damaged);
}

TEST_F(SettingsOnDisk, NoCopyNoReplacement) {
  // The copy of a damaged file cannot be made: the file stays as it is.
  const QByteArray damaged = kBom + "[dBm]\r\n\x01\r\n";
  put(file(), damaged);
  // A directory with something in it occupies the backup's name, and a file can neither be written
  // nor renamed over it.
  ASSERT_TRUE(QDir().mkpath(file() + ".bak/belegt"));
  start();
  ASSERT_EQ(ui_->messages.size(), 1);
  EXPECT_TRUE(ui_->messages[0].contains("nicht gesichert werden")) << ui_->messages[0].toStdString();
  program_->close();
  // With no copy made, closing must refuse to replace the file and say so in a box.
  ASSERT_EQ(ui_->boxes.size(), 1);
  EXPECT_EQ(bytes(file()), damaged);
}

}  // namespace
