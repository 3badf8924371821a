/*
 * Runs replaceFile against real files in a temporary folder and reads back what is left there. An
 * empty optional means success; otherwise it holds a German message that the tests search for
 * fragments. Disk faults are injected through a FailingDisk object that lives in a block of its
 * own, so its destructor has run before the results are read. Besides the content, the tests check
 * what surrounds the file: its mode, links in its place, and leftover temporary files.
 */
#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "failing_disk.h"

using namespace korvan;

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  // A file that can't be opened yields a marker text, so a missing file never compares equal to an
  // empty one.
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(fehlt)");
  }
  // ASSERT macros return from the function they stand in, so a failure here is recorded but the
  // calling test runs on.
  static void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // Hidden and System are included so that dot files and broken links count as leftovers too.
  QStringList entries() const {
    return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QTemporaryDir folder_;
};

TEST_F(AtomicFileTest, ReplacesTheFileAndKeepsItsMode) {
  const QString file = path("daten.csv");
  ASSERT_EQ(replaceFile(file, "eins"), std::nullopt);
  EXPECT_EQ(contents(file), "eins");
  // A mode set by hand, so the check after the second write shows whether the old file's bits were
  // carried over.
  ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
  ASSERT_EQ(replaceFile(file, "zwei"), std::nullopt);
  EXPECT_EQ(contents(file), "zwei");
  struct stat written {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &written), 0);
  // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits.
  EXPECT_EQ(written.st_mode & 07777, 0640u);
  EXPECT_EQ(entries(), QStringList{"daten.csv"});
}

TEST_F(AtomicFileTest, EveryFailingWriteLeavesThePreviousFileAndNoTemporaryFile) {
  struct Case {
    const char* what;
    DiskFault fault;
    // Only a fragment of the message; the rest of its wording may change.
    const char* reason;
  };
  const Case cases[] = {
      {"full at once", {DiskFault::At::Write, ENOSPC, 0}, "kein Platz mehr (ENOSPC)"},
      {"short write, then full", {DiskFault::At::Write, ENOSPC, 3}, "kein Platz mehr (ENOSPC)"},
      {"quota after some bytes", {DiskFault::At::Write, EDQUOT, 5}, "Speicherkontingent"},
      {"input/output error", {DiskFault::At::Write, EIO, 1}, "(EIO)"},
      {"flush to the disk fails", {DiskFault::At::Fsync, EIO, 0}, "(EIO)"},
      {"flush finds the disk full", {DiskFault::At::Fsync, ENOSPC, 0}, "(ENOSPC)"},
      {"rename refused", {DiskFault::At::Rename, EBUSY, 0}, "belegt (EBUSY)"},
      {"an error without a German text", {DiskFault::At::Write, ENOLINK, 0}, "Systemfehler ENOLINK"},
  };
  const QString file = path("KorvanV361.ini");
  const QByteArray previous = "[dBm]\r\ndBm=1\r\n";
  for (const Case& c : cases) {
    // Written anew for each case, so damage done by one fault can't carry over into the next.
    put(file, previous);
    std::optional<QString> message;
    {
      FailingDisk disk(c.fault);
      message = replaceFile(file, QByteArray(4096, 'n'));
    }
    // Must stop the test here: the lines below dereference the optional.
    ASSERT_TRUE(message.has_value()) << c.what;
    EXPECT_TRUE(message->contains(QDir::toNativeSeparators(file))) << c.what << ": " << message->toStdString();
    EXPECT_TRUE(message->contains(c.reason)) << c.what << ": " << message->toStdString();
    EXPECT_FALSE(message->contains("Unknown")) << c.what;
    EXPECT_EQ(contents(file), previous) << c.what;
    EXPECT_EQ(entries(), QStringList{"KorvanV361.ini"}) << c.what;
  }
}

TEST_F(AtomicFileTest, ALinkInThePlaceOfTheFileIsReplacedNeverWrittenThrough) {
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath("fremd.txt");
  put(outside, "fremd");
  const QString file = path("KorvanV361.ini");
  ASSERT_TRUE(QFile::link(outside, file));
  ASSERT_EQ(replaceFile(file, "neu"), std::nullopt);
  // Reading through the link would give "neu" even if the target had been overwritten, so the
  // target and the link itself are checked separately.
  EXPECT_EQ(contents(outside), "fremd");
  EXPECT_FALSE(QFileInfo(file).isSymLink());
  EXPECT_EQ(contents(file), "neu");

  // A dangling link: its target is not created.
  const QString dangling = path("KorvanV361.ini.bak");
  const QString target = elsewhere.filePath("angelegt.txt");
  ASSERT_TRUE(QFile::link(target, dangling));
  ASSERT_EQ(replaceFile(dangling, "sicherung"), std::nullopt);
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_FALSE(QFileInfo(dangling).isSymLink());
  EXPECT_EQ(contents(dangling), "sicherung");
}

TEST_F(AtomicFileTest, AFolderInThePlaceOfTheFileIsNamedAndKept) {
  const QString file = path("KorvanV361.ini");
  ASSERT_TRUE(QDir().mkpath(file));
  const auto message = replaceFile(file, "x");
  ASSERT_TRUE(message.has_value());
  EXPECT_TRUE(message->contains("ein Ordner (EISDIR)")) << message->toStdString();
  EXPECT_TRUE(QFileInfo(file).isDir());
}

TEST_F(AtomicFileTest, TemporaryFilesOfInterruptedWritesGoAtTheNextSuccess) {
  const QString file = path("KorvanV361.ini");
  // The file's own name, a dot and exactly six letters or digits: the pattern that is cleaned up.
  const QStringList stale{"KorvanV361.ini.Ab12Cd", "KorvanV361.ini.zzzzzz"};
  // Near misses of that pattern: too short, too long, another base name, a hyphen. InUse1 fits it
  // and survives only through the lock taken below.
  const QStringList kept{"KorvanV361.ini.bak",  "KorvanV361.ini.Ab12C",  "KorvanV361.ini.Ab12Cde",
                         "AndereV1.ini.Ab12Cd", "KorvanV361.ini.Ab-2Cd", "KorvanV361.ini.InUse1"};
  for (const QString& name : stale + kept) put(path(name), "alt");
  // One that another program is writing right now.
  QFile inUse(path("KorvanV361.ini.InUse1"));
  ASSERT_TRUE(inUse.open(QIODevice::ReadOnly));
  // flock belongs to the open file, not to the process, so the lock also counts against
  // replaceFile running in this same process. It holds until inUse is closed at the end of the
  // test.
  ASSERT_EQ(::flock(inUse.handle(), LOCK_EX), 0);
  // A link with such a name is no file of ours: neither it nor its target goes.
  QTemporaryDir elsewhere;
  put(elsewhere.filePath("ziel"), "ziel");
  ASSERT_TRUE(QFile::link(elsewhere.filePath("ziel"), path("KorvanV361.ini.Link12")));

  {
    // The failure comes first: old temporary files may go only after a write that succeeded.
    FailingDisk disk({DiskFault::At::Write, ENOSPC, 0});
    ASSERT_TRUE(replaceFile(file, "neu").has_value());
  }
  for (const QString& name : stale)
    EXPECT_TRUE(QFile::exists(path(name))) << "a failed write removed " << name.toStdString();

  ASSERT_EQ(replaceFile(file, "neu"), std::nullopt);
  for (const QString& name : stale) EXPECT_FALSE(QFile::exists(path(name))) << name.toStdString();
  for (const QString& name : kept) EXPECT_EQ(contents(path(name)), "alt") << name.toStdString();
  EXPECT_TRUE(QFileInfo(path("KorvanV361.ini.Link12")).isSymLink());
  EXPECT_EQ(contents(elsewhere.filePath("ziel")), "ziel");
}

}  // namespace
