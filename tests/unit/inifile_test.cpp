/*
 * Checks that settings survive reading, changing and writing, first in memory and then on disk.
 * Bytes go through IniFile::parse, which keeps what it can read and notes whether everything was
 * understood; value and setValue work on the result, and toBytes turns it back into a file. The
 * disk tests add readIniFile, keepUnreadFile and writeIniFile in a temporary folder. A file that
 * was not read cleanly has to be copied by keepUnreadFile before writeIniFile replaces it. Both
 * return a message on failure and nullopt on success.
 */
#include "inifile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "inifile_disk.h"

using namespace korvan;

namespace {

// Written at the start of every file, even when the input had none.
const QByteArray kBom("\xef\xbb\xbf");

QByteArray utf8(const char* text) { return QByteArray(text); }

TEST(IniFile, CleanFileIsWrittenBackByteForByte) {
  const QByteArray file = kBom + utf8(
                                     "; kept comment\r\n"
                                     "[XL]\r\n"
                                     "Frequenz=1,000 kHz\r\n"
                                     "ScheinR= 63,145 \xe2\x84\xa6\r\n"
                                     "\r\n"
                                     "[Fremd]\r\n"
                                     "Eigen=wert=mit=gleich\r\n");
  const IniFile ini = IniFile::parse(file);
  EXPECT_TRUE(ini.readCleanly());
  EXPECT_EQ(ini.toBytes(), file);
  // The blank after the equals sign belongs to the value and must not be trimmed.
  EXPECT_EQ(ini.value("XL", "ScheinR"), QString::fromUtf8(" 63,145 \xe2\x84\xa6"));
  // Only the first equals sign separates key and value.
  EXPECT_EQ(ini.value("Fremd", "Eigen"), QStringLiteral("wert=mit=gleich"));
}

TEST(IniFile, NamesIgnoreCaseAndTheFirstOfDuplicatesCounts) {
  IniFile ini = IniFile::parse(utf8("[Pi-T-Att]\nunsym=1\nUNSYM=2\n[PI-T-ATT]\nunsym=3\nP=9\n"));
  EXPECT_EQ(ini.value("pi-t-att", "Unsym"), QStringLiteral("1"));
  // A key only in the second section of a name is not read.
  EXPECT_EQ(ini.value("Pi-T-Att", "P"), std::nullopt);
  // Changes the first match alone and keeps its spelling: unsym=1 becomes unsym=0, while UNSYM=2
  // and the second section stay. The line ends become CRLF.
  ini.setValue("PI-T-Att", "UnSym", "0");
  EXPECT_EQ(ini.value("Pi-T-Att", "unsym"), QStringLiteral("0"));
  EXPECT_EQ(ini.toBytes(), kBom + utf8("[Pi-T-Att]\r\nunsym=0\r\nUNSYM=2\r\n[PI-T-ATT]\r\nunsym=3\r\nP=9\r\n"));
}

TEST(IniFile, NewKeysGoToTheEndOfTheirSectionAndNewSectionsToTheEnd) {
  IniFile ini = IniFile::parse(utf8("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"));
  ini.setValue("a", "z", "3");
  ini.setValue("C", "w", "4");
  ini.setValue("A", "x", "5");
  // The new key z stands before the blank line that closes section A, so the gap between the
  // sections is kept.
  EXPECT_EQ(ini.toBytes(), kBom + utf8("[A]\r\nx=5\r\nz=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nw=4\r\n"));
}

TEST(IniFile, ValuesWithLineBreaksOrControlCharactersNeverBreakTheFile) {
  IniFile ini;
  // Each control character becomes one blank: CR and LF give two, the single LF one, and the last
  // two characters two more. The text [T] therefore never starts a line and cannot open a section.
  ini.setValue("S", "k", QString::fromUtf8("a\r\nb=[x]\n[T]\x01\t"));
  ini.setValue("S", "next", "1");
  const IniFile back = IniFile::parse(ini.toBytes());
  EXPECT_TRUE(back.readCleanly());
  EXPECT_EQ(back.value("S", "k"), QStringLiteral("a  b=[x] [T]  "));
  EXPECT_EQ(back.value("S", "next"), QStringLiteral("1"));
  EXPECT_EQ(back.value("T", "k"), std::nullopt);
}

TEST(IniFile, HostileBytesAreReadAsFarAsTheyCanBe) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool clean;
    const char* section;
    const char* key;
    std::optional<QString> expected;
  };
  // The 34 bytes are 17 characters of two bytes each, without the closing zero. The mark in front
  // announces little-endian order, so the cast fits hosts of that byte order.
  const QByteArray utf16 =
      QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char*>(u"[dBm]\r\ndBm=3 dB\r\n"), 34);
  QByteArray garbage;
  // Gives the same bytes on every run. As 7919 is odd, each of the 256 byte values appears once in
  // every 256 steps, line breaks and zeros included.
  for (int i = 0; i < 4096; ++i) garbage += char((i * 7919 + 13) % 256);
  // A missing BOM or a value cut off in the middle still counts as clean, since nothing shows the
  // loss. A header without its bracket does not, yet its section is opened all the same. Bytes
  // that are not UTF-8 each become one replacement character.
  const Case cases[] = {
      {"empty", QByteArray(), true, "dBm", "dBm", std::nullopt},
      {"BOM only", kBom, true, "dBm", "dBm", std::nullopt},
      {"no BOM", utf8("[dBm]\ndBm=3 dB"), true, "dBm", "dBm", QStringLiteral("3 dB")},
      {"UTF-16", utf16, false, "dBm", "dBm", QStringLiteral("3 dB")},
      {"truncated mid-line", kBom + utf8("[dBm]\r\ndBm=3 d"), true, "dBm", "dBm", QStringLiteral("3 d")},
      {"truncated header", utf8("[dBm]\r\nx=1\r\n[dB"), false, "dBm", "x", QStringLiteral("1")},
      {"header without ]", utf8("[dBm\r\ndBm=4\r\n"), false, "dBm", "dBm", QStringLiteral("4")},
      {"not UTF-8", utf8("[dBm]\r\ndBm=\xff\xfe 5\r\n"), false, "dBm", "dBm",
       QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd 5")},
      {"control character", utf8("[dBm]\r\ndBm=1\x01\r\nImpedanz=50\r\n"), false, "dBm", "Impedanz",
       QStringLiteral("50")},
      {"stray line", utf8("[dBm]\r\nkein Schluessel\r\ndBm=2\r\n"), false, "dBm", "dBm", QStringLiteral("2")},
      {"empty key", utf8("[dBm]\r\n=2\r\n"), false, "dBm", "", std::nullopt},
      {"garbage", garbage, false, "dBm", "dBm", std::nullopt},
      {"garbage then keys", garbage + utf8("\n[dBm]\ndBm=7\n"), false, "dBm", "dBm", QStringLiteral("7")},
  };
  for (const Case& c : cases) {
    const IniFile ini = IniFile::parse(c.bytes);
    EXPECT_EQ(ini.readCleanly(), c.clean) << c.what;
    EXPECT_EQ(ini.value(c.section, c.key), c.expected) << c.what;
    // Whatever was read, what is written is a clean file with the same readable keys.
    const IniFile again = IniFile::parse(ini.toBytes());
    EXPECT_TRUE(again.readCleanly()) << c.what;
    EXPECT_EQ(again.value(c.section, c.key), c.expected) << c.what;
  }
}

TEST(IniFile, HugeFilesAndValuesAreRead) {
  const QString longValue(1024 * 1024, QLatin1Char('x'));
  QByteArray big = kBom + utf8("[Fremd]\r\n");
  big += "lang=" + longValue.toUtf8() + "\r\n";
  // The size ends this loop, not the counter: small sections are added until the file reaches 10
  // MiB. The section looked up below comes after all of them.
  for (int i = 0; big.size() < 10 * 1024 * 1024; ++i)
    big += "[S" + QByteArray::number(i) + "]\r\nk" + QByteArray::number(i) + "=v\r\n";
  big += "[dBm]\r\ndBm=5\r\n";
  const IniFile ini = IniFile::parse(big);
  EXPECT_TRUE(ini.readCleanly());
  EXPECT_EQ(ini.value("Fremd", "lang")->size(), longValue.size());
  EXPECT_EQ(ini.value("DBM", "dbm"), QStringLiteral("5"));
  EXPECT_EQ(ini.toBytes(), big);
}

// Sections of every size around the point where a lookup might change its
// way of searching: each key is found under its own name in any case, a set
// changes that key alone, and new keys go before the section's closing lines.
TEST(IniFile, EveryKeyOfSectionsOfManyKeysIsReadAndSet) {
  for (int count : {31, 32, 33, 100}) {
    const auto key = [](int i) { return QStringLiteral("k%1").arg(i); };
    QByteArray text = kBom + utf8("[Gross]\r\n");
    for (int i = 0; i < count; ++i) text += "k" + QByteArray::number(i) + "=v" + QByteArray::number(i) + "\r\n";
    // The following section has a k0 of its own, which must keep "anders" when k0 of the first one
    // is set.
    const QByteArray closing = utf8("\r\n; Ende\r\n[Danach]\r\nk0=anders\r\n");
    IniFile ini = IniFile::parse(text + closing);
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(ini.value("gross", key(i).toUpper()), QStringLiteral("v%1").arg(i)) << count;
    for (int i = 0; i < count; ++i) ini.setValue("Gross", key(i), QStringLiteral("w%1").arg(i));
    // A new key, a known one and another new one in turn: adding a key must not spoil the lookup
    // of those before it, and the second new key has to follow the first.
    ini.setValue("Gross", "neu", "n");
    ini.setValue("Gross", "k0", "w0");
    ini.setValue("Gross", "neu2", "n2");
    for (int i = 0; i < count; ++i) EXPECT_EQ(ini.value("Gross", key(i)), QStringLiteral("w%1").arg(i)) << count;
    EXPECT_EQ(ini.value("Gross", "neu"), QStringLiteral("n")) << count;
    EXPECT_EQ(ini.value("Gross", "neu2"), QStringLiteral("n2")) << count;
    EXPECT_EQ(ini.value("Danach", "k0"), QStringLiteral("anders")) << count;
    QByteArray expected = kBom + utf8("[Gross]\r\n");
    for (int i = 0; i < count; ++i) expected += "k" + QByteArray::number(i) + "=w" + QByteArray::number(i) + "\r\n";
    EXPECT_EQ(ini.toBytes(), expected + "neu=n\r\nneu2=n2\r\n" + closing) << count;

    // Built key by key from nothing, as a first close writes the file.
    IniFile built;
    for (int i = 0; i < count; ++i) built.setValue("Gross", key(i), QStringLiteral("v%1").arg(i));
    // Sets the keys again in reverse order and in capitals. The bytes must still match, so a key
    // keeps the place and spelling it was first given.
    for (int i = count - 1; i >= 0; --i) built.setValue("GROSS", key(i).toUpper(), QStringLiteral("w%1").arg(i));
    for (int i = 0; i < count; ++i) EXPECT_EQ(built.value("gross", key(i)), QStringLiteral("w%1").arg(i)) << count;
    EXPECT_EQ(built.toBytes(), expected) << count;
  }
}

// Each test gets a fresh folder, which is deleted together with the fixture.
class IniFileOnDiskTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return folder_.filePath(name); }
  // Gives an empty array also when the file cannot be opened, so absence has to be tested
  // separately with exists.
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failure here leaves only this helper, not the calling test. The assertion also requires
    // the function to return void.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir folder_;
};

TEST_F(IniFileOnDiskTest, WritingCreatesTheFolderAndReplacesTheFileWhole) {
  // Neither a nor b exists yet; the write has to create both.
  const QString file = path("a/b/KorvanV361.ini");
  IniFile ini;
  ini.setValue("dBm", "dBm", "1");
  ASSERT_EQ(writeIniFile(file, ini), std::nullopt);
  EXPECT_EQ(contents(file), kBom + utf8("[dBm]\r\ndBm=1\r\n"));
  ini.setValue("dBm", "dBm", "2");
  ASSERT_EQ(writeIniFile(file, ini), std::nullopt);
  EXPECT_EQ(contents(file), kBom + utf8("[dBm]\r\ndBm=2\r\n"));
  // Nothing else may remain in the folder, such as a temporary file from the replacing.
  EXPECT_EQ(QDir(path("a/b")).entryList(QDir::Files), QStringList{"KorvanV361.ini"});
  EXPECT_FALSE(QFile::exists(file + ".bak"));
}

TEST_F(IniFileOnDiskTest, AFailedWriteNamesTheFileAndLeavesWhatWasThere) {
  // A folder where the file should be: nothing can replace it.
  const QString file = path("KorvanV361.ini");
  // Creates a folder under the very name of the file.
  ASSERT_TRUE(QDir().mkpath(file));
  const auto message = writeIniFile(file, IniFile{});
  ASSERT_TRUE(message.has_value());
  EXPECT_TRUE(message->contains("KorvanV361.ini")) << message->toStdString();
  EXPECT_TRUE(QFileInfo(file).isDir());
  // A file where the folder should be.
  put(path("kein_ordner"), "alt");
  const auto noFolder = writeIniFile(path("kein_ordner/KorvanV361.ini"), IniFile{});
  ASSERT_TRUE(noFolder.has_value());
  EXPECT_TRUE(noFolder->contains("kein_ordner")) << noFolder->toStdString();
  // The failed attempt must not have replaced the file that stands in the way.
  EXPECT_EQ(contents(path("kein_ordner")), QByteArray("alt"));
}

TEST_F(IniFileOnDiskTest, AFileNotReadCleanlyIsCopiedBeforeItIsReplaced) {
  const QString file = path("KorvanV361.ini");
  // The second line has control characters and no equals sign, so it is lost on reading, while
  // dBm=3 survives.
  const QByteArray damaged = utf8("[dBm]\r\n\x01\x02 kaputt\r\ndBm=3\r\n");
  put(file, damaged);
  // An earlier backup is overwritten by the newer copy.
  put(file + ".bak", "older backup");
  const IniFileOnDisk read = readIniFile(file);
  EXPECT_FALSE(read.readCleanly);
  // Has to come before the write: afterwards the damaged bytes would be gone from the file.
  ASSERT_EQ(keepUnreadFile(file, read), std::nullopt);
  ASSERT_EQ(writeIniFile(file, read.ini), std::nullopt);
  EXPECT_EQ(contents(file + ".bak"), damaged);
  EXPECT_EQ(contents(file), kBom + utf8("[dBm]\r\ndBm=3\r\n"));
  EXPECT_TRUE(readIniFile(file).readCleanly);
}

TEST_F(IniFileOnDiskTest, AMissingFileReadsAsEmpty) {
  const IniFileOnDisk read = readIniFile(path("fehlt.ini"));
  // The state tells a missing file from an empty one; both read cleanly and hold no keys.
  EXPECT_EQ(read.state, IniFileOnDisk::State::Missing);
  EXPECT_TRUE(read.readCleanly);
  EXPECT_EQ(read.ini.value("dBm", "dBm"), std::nullopt);
}

}  // namespace
