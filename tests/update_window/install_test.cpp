// "Installieren": the real updater copies the download into the program
// folder; with "Programm starten" the new version starts and this one ends.

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "update_window_fixture.h"

namespace korvan::update_window {
namespace {

using Install = UpdateWindowTest;

// Ends at the download click and reads no state; each test appends the install click and the
// reports it needs.
const QStringList kDownload = kOpenUpdateWindow + QStringList{"click Update_B_Download"};

// Hidden files are listed too, so a leftover whose name starts with a dot would show. Folders are
// not listed, and a folder that does not exist gives an empty list.
QStringList programFiles(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST_F(Install, UpdaterCopiesTheNewVersionAndTheScriptGoesOn) {
  // Differs from the default program of packageFor(), so the comparison at the end proves that
  // these very bytes were installed.
  const QByteArray newProgram = "#!/bin/sh\necho 362\n";
  serveVersion("362");
  publish("362", packageFor("362", newProgram));
  const QStringList lines = run(kDownload + QStringList{"click Update_B_Install", "state Update_I_Install",
                                                        "state Update_I_InstallOK", "print Form1"});

  EXPECT_TRUE(linesStartingWith(lines, "message:").isEmpty()) << lines.join('\n').toStdString();
  EXPECT_EQ(visibleIn(lines, "Update_I_InstallOK"), true);
  EXPECT_EQ(visibleIn(lines, "Update_I_Install"), false);
  // The answer to the last command shows that the program still took commands after the updater
  // had run.
  EXPECT_TRUE(lines.contains("Form1=1"));
  EXPECT_EQ(lastExitCode(), 0);
  // Korvup1 was put there by SetUp(); the other two files come from the package.
  EXPECT_EQ(programFiles(program()), QStringList({"KorvanV362", "Korvup1", "liesmich.txt"}));
  const QFileInfo installed(program() + "/KorvanV362");
  EXPECT_TRUE(installed.isExecutable());
  QFile file(installed.filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), newProgram);
}

TEST_F(Install, UpdaterMissing) {
  serveVersion("362");
  publish("362", packageFor("362"));
  // SetUp() has copied the updater, so it is taken away again before the program starts.
  ASSERT_TRUE(QFile::remove(program() + "/Korvup1"));
  const QStringList lines = run(kDownload + QStringList{"click Update_B_Install", "state Update_I_InstallOK"});
  EXPECT_EQ(linesStartingWith(lines, "message:"),
            QStringList({"message: Fehler Updater: Datei wurde nicht gefunden."}));
  EXPECT_EQ(visibleIn(lines, "Update_I_InstallOK"), false);
  // Empty, since the updater was removed above and neither file of the package arrived.
  EXPECT_EQ(programFiles(program()), QStringList());
}

// Root writes into read-only folders, so the whole program runs as nobody.
TEST_F(Install, ReadOnlyProgramFolderIsReportedAndNothingIsCopied) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
  serveVersion("362");
  publish("362", packageFor("362"));
  // Qt's permission flags use one hex digit each for owner, user, group and other, so 0x5555 means
  // mode 0555. Nobody can then enter the scratch root, which QTemporaryDir creates for its owner
  // alone, but cannot write there.
  for (const QString& folder : {path("."), program()}) QFile::setPermissions(folder, QFileDevice::Permissions(0x5555));
  // The download must still succeed as nobody, otherwise its own message would come instead of the
  // updater's.
  for (const QString& folder : {documents(), settings()})
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
  for (const QString& file : {path("ca.pem"), path("release-key.pem")})
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

  // Started directly, because run() has no way to start the program as nobody.
  ScriptSession session(arguments(), /*runAsNobody=*/true);
  QStringList lines = session.send(kDownload + QStringList{"click Update_B_Install", "state Update_I_InstallOK"});
  lines += session.finish();

  const QStringList messages = linesStartingWith(lines, "message:");
  // Must stop the test on failure, since messages[0] is read next.
  ASSERT_EQ(messages.size(), 1) << lines.join('\n').toStdString() << session.standardError().toStdString();
  EXPECT_TRUE(messages[0].startsWith("message: Fehler Updater: ")) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(program())) << messages[0].toStdString();
  EXPECT_EQ(visibleIn(lines, "Update_I_InstallOK"), false);
  EXPECT_EQ(programFiles(program()), QStringList({"Korvup1"}));
}

// The new version is a shell script that leaves a mark where it can be seen.
TEST_F(Install, ProgramStartEndsThisProgramAtOnce) {
  const QString marker = path("gestartet");
  serveVersion("362");
  // $0 is the path the script was started by; it is compared with the installed file below. The
  // marker path stands in single quotes for the shell, so it must not contain one.
  publish("362", packageFor("362", "#!/bin/sh\necho \"$0\" > '" + marker.toUtf8() + "'\n"));
  ScriptSession session(arguments());
  // The two print commands after the install click must stay unanswered. send() returns here
  // because the process has ended, not because its marker line came.
  const QStringList lines = session.send(
      kDownload + QStringList{"click Update_CB_ProgStart", "click Update_B_Install", "print Form1", "print Form9"});
  const QStringList rest = session.finish();

  EXPECT_TRUE(linesStartingWith(lines + rest, "message:").isEmpty()) << lines.join('\n').toStdString();
  EXPECT_TRUE(linesStartingWith(lines + rest, "Form1=").isEmpty()) << lines.join('\n').toStdString();
  EXPECT_TRUE(linesStartingWith(lines + rest, "Form9=").isEmpty());
  EXPECT_EQ(session.exitCode(), 0);
  EXPECT_EQ(QDir(settings()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  // The download was unpacked below this folder, so its absence shows that it was cleared away.
  EXPECT_FALSE(QFileInfo::exists(temp()));

  // The new program runs on its own; wait for its mark, within a bound.
  const QDeadlineTimer limit(30000);
  while (!QFileInfo::exists(marker) && !limit.hasExpired()) QThread::msleep(20);
  // The wait also ends when the limit runs out; opening the file then fails and stops the test.
  QFile mark(marker);
  ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
  EXPECT_EQ(mark.readAll().trimmed(), (program() + "/KorvanV362").toUtf8());
}

}  // namespace
}  // namespace korvan::update_window
