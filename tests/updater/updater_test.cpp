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

#include "failing_disk.h"
#include "file_replace.h"
#include "staging.h"
#include "update_folder.h"

namespace {

using korvup::ReplaceResult;

// The permissions are set after closing, so the umask has no say in them; without an argument the
// file ends as 0644. A failed ASSERT leaves this helper, not the calling test.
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

// lstat() looks at the name itself, so a link gives its own inode and not that of its target. Zero
// means that nothing was found.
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
    // QTemporaryDir opens its folder to the owner alone, so the root needs the wider mode as well
    // before another user can reach what lies below.
    for (const QString& folder : {root_.path(), documents(), documents() + "/Temp", program()})
      ::chmod(QFile::encodeName(folder).constData(), 0755);
  }
  // A test may have taken write permission from the program folder; root_ needs it back to delete
  // the contents.
  void TearDown() override { ::chmod(QFile::encodeName(program()).constData(), 0755); }

  QString root() const { return root_.path(); }
  QString documents() const { return root_.path() + "/documents"; }
  QString program() const { return root_.path() + "/program"; }
  QString program(const QString& name) const { return program() + "/" + name; }
  // The unpacked download of version v.
  QString update(const QString& v) const {
    // Creates the folder on the first call and returns the same path on later ones. Existing
    // contents stay, so a test that reuses a version must clear the folder itself.
    const QString folder = documents() + "/Temp/KorvanV" + v;
    QDir().mkpath(folder);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    return folder;
  }
  QStringList programFiles() const {
    // Hidden names and folders are included, so staging leftovers, whose names start with a dot,
    // would break the comparisons made with this list.
    return QDir(program()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }

 private:
  QTemporaryDir root_;
};

using UpdateFolderRule = Scratch;

// Folders pile up from case to case. As text "99" would beat "362" and "1000" would lose to it; as
// numbers it is the other way round. "01000" equals 1000 and does not displace the name already
// chosen. The last number has 20 digits and is greater than 18446744073709551615, the limit of an
// unsigned 64-bit integer, so a comparison through such a type would not do.
TEST_F(UpdateFolderRule, TakesTheGreatestVersionAmongKorvanFolders) {
  // An empty Temp folder gives no result rather than an empty path.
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
  // None of these three names counts: the first has no digits, the second has a letter after its
  // digit, the third is in lower case.
  temp.mkdir("KorvanV");
  temp.mkdir("KorvanV9x");
  temp.mkdir("korvanv999");
  writeFile(temp.filePath("KorvanV998"), "a file, not a folder");
  // The one valid folder has the lowest number, so the file 998 or the link 997 would win if
  // either were counted. The link even points to this valid folder and still must not be taken.
  const QString elsewhere = update("1");
  QFile::link(elsewhere, temp.filePath("KorvanV997"));
  const auto chosen = korvup::newestUpdateFolder(documents());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->programFile, "KorvanV1");
}

using ReplaceFiles = Scratch;

TEST_F(ReplaceFiles, CopiesFilesAndSubFoldersButNoLinksAndOverwritesOldOnes) {
  const QString source = update("362");
  writeFile(source + "/KorvanV362", "new program");
  writeFile(source + "/KorvanV362.zip", "package");
  writeFile(source + "/.hidden", "hidden file");
  QDir(source).mkpath("sub/deeper");
  writeFile(source + "/sub/inner", "inside a sub-folder");
  writeFile(source + "/sub/deeper/innermost", "deeper still");
  // An empty folder must arrive too, and inside a folder that the program already has: "kept" is
  // merged, not replaced.
  QDir(source).mkpath("kept/empty");
  QFile::link(source + "/KorvanV362", source + "/link-to-file");
  QFile::link(source + "/sub", source + "/link-to-folder");
  writeFile(program("KorvanV362.zip"), "old package");
  writeFile(program("keep"), "not part of the update");
  QDir(program()).mkdir("kept");
  writeFile(program("kept/old"), "stays beside the update's folder");

  const ReplaceResult result = korvup::replaceFiles(source, program(), "KorvanV362");
  EXPECT_EQ(result.status, ReplaceResult::Status::Done) << result.message.toStdString();
  // Lists files by their path relative to the update, in sorted order. Folders, such as the empty
  // one, and the two links are not in it.
  EXPECT_EQ(result.written,
            QStringList({".hidden", "KorvanV362", "KorvanV362.zip", "sub/deeper/innermost", "sub/inner"}));
  EXPECT_EQ(programFiles(), QStringList({".hidden", "KorvanV362", "KorvanV362.zip", "keep", "kept", "sub"}));
  EXPECT_EQ(readFile(program("KorvanV362")), "new program");
  EXPECT_EQ(readFile(program("KorvanV362.zip")), "package");
  EXPECT_EQ(readFile(program("sub/deeper/innermost")), "deeper still");
  EXPECT_TRUE(QFileInfo(program("kept/empty")).isDir());
  EXPECT_EQ(readFile(program("kept/old")), "stays beside the update's folder");
  EXPECT_EQ(readFile(program("keep")), "not part of the update");
}

// Covers three situations: KorvanV362 is named as the program file and has no old copy, Korvup1
// takes the place of a file with the owner's execute bit, and notes.txt is neither. All three are
// unpacked without any execute bit.
TEST_F(ReplaceFiles, ProgramFilesEndExecutable) {
  const QString source = update("362");
  const auto plain = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  writeFile(source + "/KorvanV362", "unpacked without its execute bit", plain);
  writeFile(source + "/Korvup1", "replaces an executable", plain);
  writeFile(source + "/notes.txt", "stays plain", plain);
  writeFile(program("Korvup1"), "old updater", plain | QFileDevice::ExeOwner);

  ASSERT_EQ(korvup::replaceFiles(source, program(), "KorvanV362").status, ReplaceResult::Status::Done);
  EXPECT_TRUE(QFileInfo(program("KorvanV362")).isExecutable());
  // Other users must be able to start the program as well, not just the owner.
  EXPECT_TRUE(QFile::permissions(program("KorvanV362")) & QFileDevice::ExeOther);
  EXPECT_TRUE(QFileInfo(program("Korvup1")).isExecutable());
  EXPECT_FALSE(QFile::permissions(program("notes.txt")) & QFileDevice::ExeOwner);
}

TEST_F(ReplaceFiles, ReplacesByRenameNotInPlace) {
  const QString source = update("362");
  writeFile(source + "/KorvanV361", "new");
  writeFile(program("KorvanV361"), "old");
  const ino_t oldInode = inodeOf(program("KorvanV361"));
  // Holding the old file open does two things: it shows that a reader keeps the old content, and
  // it keeps the old inode in use, so that its number cannot be given to the new file and spoil
  // the comparison.
  QFile holder(program("KorvanV361"));
  ASSERT_TRUE(holder.open(QIODevice::ReadOnly));

  ASSERT_EQ(korvup::replaceFiles(source, program(), "KorvanV361").status, ReplaceResult::Status::Done);
  EXPECT_NE(inodeOf(program("KorvanV361")), oldInode);
  EXPECT_EQ(holder.readAll(), "old");  // whoever had the old file still has it
  EXPECT_EQ(readFile(program("KorvanV361")), "new");
}

TEST_F(ReplaceFiles, AFullDiskWhileStagingLeavesEveryOldFile) {
  const QString source = update("362");
  // Both files together need 6000 bytes. The fault is set at 4000, so it strikes after the first
  // 3000 bytes are staged and before the second file is complete.
  writeFile(source + "/a", QByteArray(3000, 'a'));
  writeFile(source + "/b", QByteArray(3000, 'b'));
  writeFile(program("a"), "old a");
  writeFile(program("b"), "old b");
  ReplaceResult result;
  {
    // a's new file fits, b's does not.
    korvan::FailingDisk disk({korvan::DiskFault::At::Write, ENOSPC, 4000});
    // The inner block ends the life of the simulated fault before the checks below use the disk.
    result = korvup::replaceFiles(source, program(), "KorvanV362");
  }
  EXPECT_EQ(result.status, ReplaceResult::Status::Failed);
  EXPECT_EQ(result.message,
            "Kopieren von b fehlgeschlagen (Auf dem Datenträger ist kein Platz mehr (ENOSPC)). Die alten Dateien sind "
            "unverändert.");
  // Nothing counts as written although the new a was already staged: staging alone does not touch
  // the program's files.
  EXPECT_TRUE(result.written.isEmpty());
  EXPECT_EQ(readFile(program("a")), "old a");
  EXPECT_EQ(readFile(program("b")), "old b");
  // Also shows that the staging leftovers are gone, since hidden names would be listed.
  EXPECT_EQ(programFiles(), QStringList({"a", "b"}));
}

// The update has six files: a, b, c and link replace something, d is new, and sub/e is new in a
// folder the program does not have yet. Wherever the rename fails, new files and the new folder
// must vanish and the old ones return.
TEST_F(ReplaceFiles, AFailedRenameHalfWayPutsEveryOldFileBack) {
  const QString source = update("362");
  for (const char* name : {"a", "b", "c", "d"}) writeFile(source + "/" + name, QByteArray("new ") + name);
  QDir(source).mkpath("sub");
  writeFile(source + "/sub/e", "new e");
  for (const char* name : {"a", "b", "c"}) writeFile(program(name), QByteArray("old ") + name);
  // An old link must come back as a link, not as a copy of the file it points to.
  QFile::link(program("a"), program("link"));
  writeFile(source + "/link", "new link");
  // Taken once for all passes: each pass has to restore this state, which is also the starting
  // point of the next.
  const QStringList before = programFiles();
  for (long renamed : {0L, 1L, 3L, 5L}) {
    SCOPED_TRACE(renamed);
    ReplaceResult result;
    {
      korvan::FailingDisk disk({korvan::DiskFault::At::Rename, EBUSY, renamed});
      result = korvup::replaceFiles(source, program(), "KorvanV362");
    }
    EXPECT_EQ(result.status, ReplaceResult::Status::Failed);
    // Only the end of the message is compared, because the failing file differs from pass to pass.
    EXPECT_TRUE(
        result.message.endsWith("(Das Gerät oder die Ressource ist belegt (EBUSY)). Die alten Dateien sind "
                                "wiederhergestellt."))
        << result.message.toStdString();
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(readFile(program(name)), QByteArray("old ") + name);
    EXPECT_TRUE(QFileInfo(program("link")).isSymLink());
    EXPECT_EQ(programFiles(), before);
  }
}

TEST_F(ReplaceFiles, ARunKilledWhileRenamingIsUndoneByTheNextRun) {
  writeFile(program("a"), "old a");
  writeFile(program("b"), "old b");
  // What a killed run leaves: everything staged, a and the new file c
  // renamed in, b not yet.
  const auto staging = korvup::Staging::create(program());
  ASSERT_TRUE(staging);
  // The position in this list is the number used for stage(), keepOld() and newFile(). The flag is
  // true for a and b, whose old files are kept below, and false for new/c, which replaces nothing.
  const std::vector<korvup::StagedEntry> entries{{"a", true}, {"b", true}, {"new/c", false}};
  writeFile(root() + "/new", "new");
  for (size_t i = 0; i < entries.size(); ++i) ASSERT_EQ(staging->stage(i, root() + "/new", 0644), std::nullopt);
  ASSERT_EQ(staging->keepOld(0, program("a")), std::nullopt);
  ASSERT_EQ(staging->keepOld(1, program("b")), std::nullopt);
  ASSERT_TRUE(QDir(program()).mkdir("new"));
  // Called after everything is staged and the old files are kept, and before the first rename. It
  // receives the entries and the folder made for this update, which the next run has to remove
  // again.
  ASSERT_EQ(staging->beginRenaming(entries, {"new"}), std::nullopt);
  // The renames are done by hand and stop short of b; nothing is put back here, as after a kill.
  ASSERT_EQ(std::rename(QFile::encodeName(staging->newFile(0)), QFile::encodeName(program("a"))), 0);
  ASSERT_EQ(std::rename(QFile::encodeName(staging->newFile(2)), QFile::encodeName(program("new/c"))), 0);

  const QString source = update("362");
  // This update brings b alone. The old a can therefore return, and new/c and its folder can
  // disappear, through the undoing of the earlier run and in no other way.
  writeFile(source + "/b", "newer b");
  ASSERT_EQ(korvup::replaceFiles(source, program(), "KorvanV362").status, ReplaceResult::Status::Done);
  EXPECT_EQ(readFile(program("a")), "old a");
  EXPECT_EQ(readFile(program("b")), "newer b");
  EXPECT_EQ(programFiles(), QStringList({"a", "b"}));
}

TEST_F(ReplaceFiles, NamesOfTheUpdateNeverMeetTheStagingNames) {
  // The staging name of earlier versions, as a file of the update: it is
  // just one more file, and the program keeps its own content and mode.
  const QString source = update("362");
  writeFile(source + "/KorvanV362", "new program");
  writeFile(source + "/.KorvanV362.Korvup1-neu", "not the program");
  ASSERT_EQ(korvup::replaceFiles(source, program(), "KorvanV362").status, ReplaceResult::Status::Done);
  EXPECT_EQ(readFile(program("KorvanV362")), "new program");
  EXPECT_TRUE(QFileInfo(program("KorvanV362")).isExecutable());

  // A name of the updater's own is refused.
  for (const QString reserved : {".Korvup1-Ab12Cd", "sub/.Korvup1-x"}) {
    // Version 363 is created afresh in each pass. The second reserved name lies in a sub-folder,
    // so the refusal must hold below the top level too.
    const QString next = update("363");
    writeFile(next + "/KorvanV363", "newer program");
    // For the name without a folder this is the update folder itself; for the other it creates
    // "sub".
    QDir(next).mkpath(QFileInfo(next + "/" + reserved).path());
    writeFile(next + "/" + reserved, "reserved");
    const QStringList before = programFiles();
    const ReplaceResult result = korvup::replaceFiles(next, program(), "KorvanV363");
    EXPECT_EQ(result.status, ReplaceResult::Status::Failed);
    EXPECT_TRUE(result.message.contains(reserved)) << result.message.toStdString();
    EXPECT_TRUE(result.message.endsWith("Es wurde nichts kopiert.")) << result.message.toStdString();
    EXPECT_EQ(programFiles(), before);
    // Otherwise the first reserved name would still be there in the second pass and could cause
    // the refusal by itself.
    QDir(next).removeRecursively();
  }
}

TEST_F(ReplaceFiles, NothingIsWrittenThroughALink) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath("outside.txt");
  writeFile(outside, "outside");
  // Planted at the staging name of earlier versions and at a name of the update.
  QFile::link(outside, program(".lib.txt.Korvup1-neu"));
  // Writing through this link would change the outside file. The link itself must give way to a
  // regular file with the new content.
  QFile::link(outside, program("lib.txt"));
  const QString source = update("362");
  writeFile(source + "/lib.txt", "new lib");
  ASSERT_EQ(korvup::replaceFiles(source, program(), "KorvanV362").status, ReplaceResult::Status::Done);
  EXPECT_EQ(readFile(outside), "outside");
  EXPECT_FALSE(QFileInfo(program("lib.txt")).isSymLink());
  EXPECT_EQ(readFile(program("lib.txt")), "new lib");

  // A link where the update brings a folder: refused, nothing written.
  QDir(elsewhere.path()).mkdir("folder");
  QFile::link(elsewhere.filePath("folder"), program("plugins"));
  const QString next = update("363");
  QDir(next).mkpath("plugins");
  writeFile(next + "/plugins/p.so", "plugin");
  // An ordinary file beside the refused folder: it must keep its previous content, which shows
  // that the folders are checked before any file is replaced.
  writeFile(next + "/lib.txt", "newer lib");
  const ReplaceResult result = korvup::replaceFiles(next, program(), "KorvanV363");
  EXPECT_EQ(result.status, ReplaceResult::Status::Failed);
  EXPECT_EQ(result.message,
            "Im Programmordner ist plugins kein Ordner, das Update bringt dort einen. Es wurde "
            "nichts kopiert.");
  // The plugin must not have gone through the link into the folder outside.
  EXPECT_EQ(QDir(elsewhere.filePath("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  EXPECT_EQ(readFile(program("lib.txt")), "new lib");
}

TEST_F(ReplaceFiles, AFolderInTheWayStopsBeforeAnythingIsCopied) {
  const QString source = update("362");
  writeFile(source + "/a", "new a");
  writeFile(source + "/b", "new b");
  writeFile(program("a"), "old a");
  // Here the program has a folder where the update brings a file. File a has nothing in its way,
  // so its old content proves that the obstacle was found before the first replacement.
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
  // The base class comes first, since it creates the program folder that the copy goes into.
  void SetUp() override {
    Scratch::SetUp();
    ASSERT_TRUE(QFile::copy(KORVUP1_PATH, program("Korvup1")));
    ::chmod(QFile::encodeName(program("Korvup1")).constData(), 0755);
  }

  struct Run {
    // Stays -1 when the program could not be started or did not end normally, a value that no test
    // expects.
    int status = -1;
    QString out;
    QString err;
  };
  // Runs the copy with the scratch documents folder; as an unprivileged
  // user when asked, since root writes into read-only folders.
  Run run(bool unprivileged = false) const {
    QProcess process;
    QStringList args = {"--documents", documents()};
    // Without root the tests already run as an ordinary user, and setpriv could not change to
    // another one, so the copy is started directly.
    if (unprivileged && ::geteuid() == 0) {
      args = QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", program("Korvup1")} + args;
      process.start("setpriv", args);
    } else {
      process.start(program("Korvup1"), args);
    }
    Run result;
    // The argument -1 waits without a time limit.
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
  // The update brings a new updater while the old one is running. Linux refuses to open a running
  // program's file for writing, so the file has to be exchanged under its name, which the changed
  // inode confirms.
  writeFile(source + "/Korvup1", "new updater");
  const ino_t running = inodeOf(program("Korvup1"));

  const Run result = run();
  EXPECT_EQ(result.status, 0) << result.err.toStdString();
  // The program is told the documents folder alone; the program folder it prints is the one it was
  // started from. Both paths end with a slash, and the output is compared as a whole.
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
  // The download is complete and readable, so the missing write permission is the one obstacle
  // left.
  ASSERT_EQ(::chmod(QFile::encodeName(program()).constData(), 0555), 0);
  const QByteArray before = readFile(program("Korvup1"));

  const Run result = run(true);
  // The exit codes tell the cases apart: 0 for a finished copy, 1 for no usable download, 2 for a
  // wrong call and 3 for this failure.
  EXPECT_EQ(result.status, 3) << result.err.toStdString();
  EXPECT_TRUE(result.out.endsWith("Geht nicht\n")) << result.out.toStdString();
  EXPECT_EQ(result.err, "Der Programmordner " + program() + " ist nicht beschreibbar. Es wurde nichts kopiert.\n");
  EXPECT_EQ(programFiles(), QStringList{"Korvup1"});
  EXPECT_EQ(readFile(program("Korvup1")), before);
}

TEST_F(Korvup1Program, MissingOrUnfinishedDownloadCopiesNothing) {
  // First run: Temp holds no version folder at all.
  Run result = run();
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.startsWith("Kein Update gefunden")) << result.err.toStdString();
  const QString source = update("362");
  // Second run: the folder exists and holds an updater, but without its program file KorvanV362
  // the download counts as unfinished.
  writeFile(source + "/Korvup1", "new updater");
  result = run();
  EXPECT_EQ(result.status, 1);
  EXPECT_TRUE(result.err.contains("KorvanV362 fehlt")) << result.err.toStdString();
  EXPECT_EQ(programFiles(), QStringList{"Korvup1"});
}

TEST_F(Korvup1Program, UnknownOptionIsAUsageError) {
  QProcess process;
  // The option is given without its value, which must end in the usage text and not in a run with
  // some default folder.
  process.start(program("Korvup1"), {"--documents"});
  ASSERT_TRUE(process.waitForFinished(-1));
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_TRUE(process.readAllStandardError().startsWith("Aufruf: Korvup1"));
}

}  // namespace
