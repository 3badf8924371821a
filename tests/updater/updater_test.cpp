// The updater Korvup1: which downloaded version it takes, what it copies into
// the program folder and how, and what it reports when it cannot.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "file_replace.h"
#include "update_folder.h"

namespace {

using korvup::ReplaceResult;

void writeFile(const QString& path, const QByteArray& content,
               QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadGroup | QFileDevice::ReadOther) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(content);
  file.close();
  ASSERT_TRUE(file.setPermissions(permissions));
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

ino_t inodeOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A scratch world: a documents folder with its download folder and a
// program folder, all readable by anyone (the read-only case runs the
// updater as an unprivileged user).
class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    QDir(root_.path()).mkpath("documents/Temp");
    QDir(root_.path()).mkpath("program");
    for (const QString& folder : {root_.path(), documents(), documents() + "/Temp", program()})
      ::chmod(QFile::encodeName(folder).constData(), 0755);
  }
  void TearDown() override { ::chmod(QFile::encodeName(program()).constData(), 0755); }

  QString documents() const { return root_.path() + "/documents"; }
  QString program() const { return root_.path() + "/program"; }
  QString program(const QString& name) const { return program() + "/" + name; }
  // The unpacked download of version v.
  QString update(const QString& v) const {
    const QString folder = documents() + "/Temp/KorvanV" + v;
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    return folder;
  }
  QStringList programFiles() const {
    return QDir(program()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

 private:
  QTemporaryDir root_;
};

using UpdateFolderRule = Scratch;

TEST_F(UpdateFolderRule, TakesTheGreatestVersionAmongKorvanFolders) {
  EXPECT_FALSE(korvup::newestUpdateFolder(documents()));
  struct Case {
    const char* added;
    const char* chosen;
  };
  // Added one after the other; numbers compare as numbers, not as text.
  const Case cases[] = {{"362", "KorvanV362"},
                        {"99", "KorvanV362"},
                        {"1000", "KorvanV1000"},
                        {"01000", "KorvanV1000"},
                        {"99999999999999999999", "KorvanV99999999999999999999"}};
  for (const Case& c : cases) {
    update(c.added);
    SCOPED_TRACE(c.added);
    const auto chosen = korvup::newestUpdateFolder(documents());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->programFile, c.chosen);
    EXPECT_EQ(chosen->path, documents() + "/Temp/" + c.chosen);
  }
}

TEST_F(UpdateFolderRule, IgnoresFilesLinksAndOtherNames) {
  QDir temp(documents() + "/Temp");
  temp.mkdir("KorvanV");
  temp.mkdir("KorvanV9x");
  temp.mkdir("korvanv999");
  writeFile(temp.filePath("KorvanV998"), "a file, not a folder");
  const QString elsewhere = update("1");
  QFile::link(elsewhere, temp.filePath("KorvanV997"));
  const auto chosen = korvup::newestUpdateFolder(documents());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->programFile, "KorvanV1");
}

using ReplaceFiles = Scratch;

TEST_F(ReplaceFiles, CopiesRegularFilesOnlyAndOverwritesOldOnes) {
  const QString source = update("362");
  writeFile(source + "/KorvanV362", "new program");
  writeFile(source + "/KorvanV362.zip", "package");
  writeFile(source + "/.hidden", "hidden file");
  QDir(source).mkpath("sub");
  writeFile(source + "/sub/inner", "inside a sub-folder");
  QFile::link(source + "/KorvanV362", source + "/link-to-file");
  QFile::link(source + "/sub", source + "/link-to-folder");
  writeFile(program("KorvanV362.zip"), "old package");
  writeFile(program("keep"), "not part of the update");

  const ReplaceResult result = korvup::replaceFiles(source, program(), "KorvanV362");
  EXPECT_EQ(result.status, ReplaceResult::Status::Done) << result.message.toStdString();
  EXPECT_EQ(result.written, QStringList({".hidden", "KorvanV362", "KorvanV362.zip"}));
  EXPECT_EQ(programFiles(), QStringList({".hidden", "KorvanV362", "KorvanV362.zip", "keep"}));
  EXPECT_EQ(readFile(program("KorvanV362")), "new program");
  EXPECT_EQ(readFile(program("KorvanV362.zip")), "package");
  EXPECT_EQ(readFile(program("keep")), "not part of the update");
}

TEST_F(ReplaceFiles, ProgramFilesEndExecutable) {
  const QString source = update("362");
  const auto plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  writeFile(source + "/KorvanV362", "unpacked without its execute bit", plain);
  writeFile(source + "/Korvup1", "replaces an executable", plain);
  writeFile(source + "/notes.txt", "stays plain", plain);
  writeFile(program("Korvup1"), "old updater", plain | QFileDevice::ExeOwner);

  ASSERT_EQ(korvup::replaceFiles(source, program(), "KorvanV362").status, ReplaceResult::Status::Done);
  EXPECT_TRUE(QFileInfo(program("KorvanV362")).isExecutable());
  EXPECT_TRUE(QFile::permissions(program("KorvanV362")) & QFileDevice::ExeOther);
  EXPECT_TRUE(QFileInfo(program("Korvup1")).isExecutable());
  EXPECT_FALSE(QFile::permissions(program("notes.txt")) & QFileDevice::ExeOwner);
}

TEST_F(ReplaceFiles, ReplacesByRenameNotInPlace) {
  const QString source = update("362");
  writeFile(source + "/KorvanV361", "new");
  writeFile(program("KorvanV361"), "old");
  const ino_t oldInode = inodeOf(program("KorvanV361"));
  QFile holder(program("KorvanV361"));
  ASSERT_TRUE(holder.open(QIODevice::ReadOnly));

  ASSERT_EQ(korvup::replaceFiles(source, program(), "KorvanV361").status, ReplaceResult::Status::Done);
  EXPECT_NE(inodeOf(program("KorvanV361")), oldInode);
  EXPECT_EQ(holder.readAll(), "old");  // whoever had the old file still has it
  EXPECT_EQ(readFile(program("KorvanV361")), "new");
}

TEST_F(ReplaceFiles, FailureWhileWritingLeavesEveryOldFile) {
  const QString source = update("362");
  writeFile(source + "/a", "new a");
  writeFile(source + "/b", "new b");
  writeFile(program("a"), "old a");
  writeFile(program("b"), "old b");
  // The place of b's temporary file is taken: writing it fails after a's
  // new file was written.
  QDir(program()).mkdir(korvup::stagedName("b"));

  const ReplaceResult result = korvup::replaceFiles(source, program(), "KorvanV362");
  EXPECT_EQ(result.status, ReplaceResult::Status::Failed);
  EXPECT_TRUE(result.message.contains("b")) << result.message.toStdString();
  EXPECT_TRUE(result.message.contains("Die alten Dateien sind unverändert.")) << result.message.toStdString();
  EXPECT_TRUE(result.written.isEmpty());
  EXPECT_EQ(readFile(program("a")), "old a");
  EXPECT_EQ(readFile(program("b")), "old b");
  EXPECT_EQ(programFiles(), QStringList({korvup::stagedName("b"), "a", "b"}));
}

TEST_F(ReplaceFiles, AFolderInTheWayStopsBeforeAnythingIsCopied) {
  const QString source = update("362");
  writeFile(source + "/a", "new a");
  writeFile(source + "/b", "new b");
  writeFile(program("a"), "old a");
  QDir(program()).mkdir("b");
  const ReplaceResult result = korvup::replaceFiles(source, program(), "KorvanV362");
  EXPECT_EQ(result.status, ReplaceResult::Status::Failed);
  EXPECT_EQ(readFile(program("a")), "old a");
  EXPECT_EQ(programFiles(), QStringList({"a", "b"}));
}

// The program itself, copied into a scratch program folder and started from
// there as the calculator starts it.
class Korvup1Program : public Scratch {
 protected:
  void SetUp() override {
    Scratch::SetUp();
    ASSERT_TRUE(QFile::copy(KORVUP1_PATH, program("Korvup1")));
    ::chmod(QFile::encodeName(program("Korvup1")).constData(), 0755);
  }

  struct Run {
    int status = -1;
    QString out;
    QString err;
  };
  // Runs the copy with the scratch documents folder; as an unprivileged
  // user when asked, since root writes into read-only folders.
  Run run(bool unprivileged = false) const {
    QProcess process;
    QStringList args = {"--documents", documents()};
    if (unprivileged && ::geteuid() == 0) {
      args = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program("Korvup1")} + args;
      process.start("setpriv", args);
    } else {
      process.start(program("Korvup1"), args);
    }
    Run result;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) return result;
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
  }
};

TEST_F(Korvup1Program, ReplacesItsOwnRunningFileAndCopiesIntoItsOwnFolder) {
  const QString source = update("362");
  writeFile(source + "/KorvanV362", "new program");
  writeFile(source + "/Korvup1", "new updater");
  const ino_t running = inodeOf(program("Korvup1"));

  const Run result = run();
  EXPECT_EQ(result.status, 0) << result.err.toStdString();
  EXPECT_EQ(result.out, "Pfad: " + program() + "/\nDownloadOrdner: " + source + "/\nOK\n");
  EXPECT_TRUE(result.err.isEmpty());
  EXPECT_EQ(readFile(program("KorvanV362")), "new program");
  EXPECT_EQ(readFile(program("Korvup1")), "new updater");
  EXPECT_NE(inodeOf(program("Korvup1")), running);
  EXPECT_TRUE(QFileInfo(program("KorvanV362")).isExecutable());
}

TEST_F(Korvup1Program, ReadOnlyProgramFolderIsReportedWithNothingChanged) {
  const QString source = update("362");
  writeFile(source + "/KorvanV362", "new program");
  writeFile(source + "/Korvup1", "new updater");
  ASSERT_EQ(::chmod(QFile::encodeName(program()).constData(), 0555), 0);
  const QByteArray before = readFile(program("Korvup1"));

  const Run result = run(true);
  EXPECT_EQ(result.status, 3) << result.err.toStdString();
  EXPECT_TRUE(result.out.endsWith("Geht nicht\n")) << result.out.toStdString();
  EXPECT_EQ(result.err, "Der Programmordner " + program() + " ist nicht beschreibbar. Es wurde nichts kopiert.\n");
  EXPECT_EQ(programFiles(), QStringList{"Korvup1"});
  EXPECT_EQ(readFile(program("Korvup1")), before);
}

TEST_F(Korvup1Program, MissingOrUnfinishedDownloadCopiesNothing) {
  Run result = run();
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.startsWith("Kein Update gefunden")) << result.err.toStdString();
  const QString source = update("362");
  writeFile(source + "/Korvup1", "new updater");
  result = run();
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.contains("KorvanV362 fehlt")) << result.err.toStdString();
  EXPECT_EQ(programFiles(), QStringList{"Korvup1"});
}

TEST_F(Korvup1Program, UnknownOptionIsAUsageError) {
  QProcess process;
  process.start(program("Korvup1"), {"--documents"});
  ASSERT_TRUE(process.waitForFinished(-1));
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_TRUE(process.readAllStandardError().startsWith("Aufruf: Korvup1"));
}

}  // namespace
