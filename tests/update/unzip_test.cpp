// Unpacking an update package: names that may be created, and archives
// that are taken whole or refused whole without leaving anything behind.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "entry_name.h"
#include "entry_name_set.h"
#include "safe_unzip.h"
#include "zip_builder.h"

namespace korvan::update {
namespace {

using testing::file;
using testing::folder;
using testing::program;
using testing::zipArchive;
using testing::ZipEntry;

// entryNameProblem gives back nothing for a usable name, otherwise a German reason, of which the
// table holds a fragment. The rows pin down the borders: ".." is refused only as a whole part, so
// "..daten/..x" passes, while "a/.." is refused although it leads back to the target folder
// itself. One slash at the end marks a folder and is fine, as in "a/b/c/", but "a//" has an empty
// part.
TEST(EntryName, TakesPlainRelativePathsOnly) {
  struct Case {
    const char* name;
    const char* problem;  // a part of the reason, or nullptr when the name is safe
  };
  const Case cases[] = {
      {"KorvanV362", nullptr},
      {"daten/liesmich.txt", nullptr},
      {"daten/", nullptr},
      {"a/b/c/", nullptr},
      {"..daten/..x", nullptr},
      {"Größe.txt", nullptr},
      {"", "keinen Namen"},
      {"/", "keinen Namen"},
      {"/etc/passwd", "absoluten Pfad"},
      {"../x", "aus dem Zielordner heraus"},
      {"a/../../x", "aus dem Zielordner heraus"},
      {"a/..", "aus dem Zielordner heraus"},
      {"..", "aus dem Zielordner heraus"},
      {"a\\..\\..\\x", "umgekehrten Schrägstrich"},
      {"C:x", "Laufwerksangabe"},
      {"a/C:/x", "Laufwerksangabe"},
      {"a//b", "leeren Namensteil"},
      {"./a", "leeren Namensteil"},
      {"a/./b", "leeren Namensteil"},
      {"a//", "leeren Namensteil"},
      {"a\nb", "Steuerzeichen"},
      {"a\x7f", "Steuerzeichen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto problem = entryNameProblem(QString::fromUtf8(c.name));
    if (!c.problem) {
      // The text after << is evaluated only when the expectation fails, that is when problem holds
      // a value, so the dereference is never reached for an empty one.
      EXPECT_FALSE(problem) << problem->toStdString();
    } else {
      // ASSERT, not EXPECT: the next line dereferences problem, so the test has to stop here if
      // there is none.
      ASSERT_TRUE(problem);
      EXPECT_TRUE(problem->contains(QString::fromUtf8(c.problem))) << problem->toStdString();
    }
  }
  // These two check only that there is some reason, not its wording: a part of 300 characters is
  // too long, and U+FFFD is what QString::fromUtf8 puts in place of bytes that are not UTF-8.
  EXPECT_TRUE(entryNameProblem(QString(300, u'x')));
  EXPECT_TRUE(entryNameProblem(QString(1, QChar::ReplacementCharacter)));
}

// The verdict depends on the order of adding. With "x/y" and then "x", the first name already
// makes x a folder, so the file is refused; with "x" and then "x/y", x is taken as a file and
// cannot become a parent. A folder entry may still follow files inside it, as "a/" after "a/b",
// but only once.
TEST(EntryNameSet, RefusesAnySecondEntryOnTheSamePlace) {
  struct Case {
    std::vector<const char*> names;
    const char* problemOfLast;  // nullptr: all are taken
  };
  const Case cases[] = {
      {{"a/", "a/b", "a/c/", "a/c/d"}, nullptr},
      {{"a/b", "a/", "a/c"}, nullptr},  // a folder named after files lie in it
      {{"x", "x"}, "zweimal"},
      {{"a/", "a/"}, "zweimal"},
      {{"Liesmich.txt", "LIESMICH.TXT"}, "Groß- und Kleinschreibung"},
      {{"a/b", "A/c"}, "Groß- und Kleinschreibung"},
      {{"x", "x/"}, "Datei »x«"},
      {{"x/", "x"}, "Ordners »x«"},
      {{"x/y", "x"}, "Ordners »x«"},
      {{"x", "x/y"}, "das auch eine Datei ist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.back());
    // A new set for each case, since names such as "x" and "a/" return in several rows and would
    // count as duplicates.
    EntryNameSet names;
    // Adds all names but the last, which is judged below. A refusal here would mean that the last
    // name is no longer what the case tests, hence ASSERT.
    for (size_t i = 0; i + 1 < c.names.size(); ++i) ASSERT_FALSE(names.add(QString::fromUtf8(c.names[i])));
    const auto problem = names.add(QString::fromUtf8(c.names.back()));
    if (!c.problemOfLast) {
      EXPECT_FALSE(problem) << problem->toStdString();
    } else {
      ASSERT_TRUE(problem);
      EXPECT_TRUE(problem->contains(QString::fromUtf8(c.problemOfLast))) << problem->toStdString();
    }
  }
}

// A download folder holding the archive and a neighbour that must survive.
class Download : public ::testing::Test {
 protected:
  // The archive will lie beside Temp, not in it, so that listings of Temp show only the neighbour
  // and what unpacking made. The QFile is closed, and its content written out, when it goes out of
  // scope.
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    QDir(root_.path()).mkdir("Temp");
    QFile neighbour(temp() + "/notiz.txt");
    ASSERT_TRUE(neighbour.open(QIODevice::WriteOnly));
    neighbour.write("gehört dem Benutzer");
  }
  QString temp() const { return root_.path() + "/Temp"; }
  // Not created by the fixture: unpackArchive has to make this folder itself and refuses if
  // something already has the name.
  QString target() const { return temp() + "/KorvanV362"; }
  QString archive() const { return root_.path() + "/KorvanV362.zip"; }
  // Returns void because ASSERT macros leave the function with a plain return. The file is closed
  // at the end of the scope, so the bytes are on disk before unpackArchive opens it.
  void writeArchive(const QByteArray& bytes) const {
    QFile out(archive());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
  }
  // Hidden and System bring in dot names, broken links and pipes, so that leftovers of these kinds
  // show up too. Sorting by name makes two listings comparable whatever order the file system
  // gives. Only names directly in Temp are listed, not what lies deeper.
  QStringList tempListing() const {
    return QDir(temp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }

 private:
  QTemporaryDir root_;
};

// The marker keeps a file that cannot be opened apart from an empty one, so a comparison with the
// expected bytes fails visibly.
QByteArray fileContent(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<fehlt>");
}

// lstat looks at the entry itself rather than at what a link points to. The mask drops the file
// type and keeps the permissions with setuid, setgid and sticky bits: 0100755 becomes 0755. A
// failed call gives 0, which matches none of the expected modes.
mode_t permissionsOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(Download, UnpacksFoldersProgramAndFilesWithTheirModes) {
  ZipEntry fromDos = file("daten/dos.txt", "ohne Unix-Modus");
  // Without a mode the builder writes MS-DOS as the origin and zero attributes, so the unpacker
  // has to choose the permissions itself.
  fromDos.unixMode.reset();
  ZipEntry packed = file("daten/liesmich.txt", QByteArray(5000, 'k'));
  packed.deflated = true;
  // The literal is split after \x7f because the E of ELF is a hex digit too and would be read as
  // part of the escape.
  writeArchive(
      zipArchive({folder("daten/"),
                  program("KorvanV362",
                          "\x7f"
                          "ELF program"),
                  packed, fromDos, file("lib/tief/modul.txt", "in Ordnern ohne eigenen Eintrag"), folder("leer/")}));

  const UnpackResult result = unpackArchive(archive(), target());
  ASSERT_TRUE(result.ok) << result.message.toStdString();
  // Files come in archive order and folders are left out, both those with an entry of their own,
  // like "leer/", and those implied by "lib/tief/modul.txt".
  EXPECT_EQ(result.files, QStringList({"KorvanV362", "daten/liesmich.txt", "daten/dos.txt", "lib/tief/modul.txt"}));
  EXPECT_EQ(fileContent(target() + "/KorvanV362"), QByteArray("\x7f"
                                                              "ELF program"));
  EXPECT_EQ(fileContent(target() + "/daten/liesmich.txt"), QByteArray(5000, 'k'));
  EXPECT_EQ(fileContent(target() + "/lib/tief/modul.txt"), QByteArray("in Ordnern ohne eigenen Eintrag"));
  EXPECT_EQ(permissionsOf(target() + "/KorvanV362"), 0755u);
  EXPECT_EQ(permissionsOf(target() + "/daten/liesmich.txt"), 0644u);
  // 0644 is the default for an entry that brings no Unix mode.
  EXPECT_EQ(permissionsOf(target() + "/daten/dos.txt"), 0644u);
  EXPECT_TRUE(QDir(target() + "/leer").exists());
}

TEST_F(Download, RefusesAnExistingTargetAndLeavesItAlone) {
  writeArchive(zipArchive({file("a.txt", "a")}));
  ASSERT_TRUE(QDir().mkdir(target()));
  QFile old(target() + "/alt.txt");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();

  UnpackResult result = unpackArchive(archive(), target());
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.message.contains("besteht schon")) << result.message.toStdString();
  EXPECT_TRUE(QFile::exists(target() + "/alt.txt"));
  EXPECT_FALSE(QFile::exists(target() + "/a.txt"));

  // A link that leads nowhere is in the way all the same.
  ASSERT_TRUE(QDir(target()).removeRecursively());
  // The first argument is where the link points, the second the link itself. QFile::exists follows
  // links and says false for this one, so a check by that alone would not see it.
  ASSERT_TRUE(QFile::link(temp() + "/nirgends", target()));
  result = unpackArchive(archive(), target());
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.message.contains("besteht schon")) << result.message.toStdString();
  // Nothing may be created through the link at the place it points to either.
  EXPECT_FALSE(QFile::exists(temp() + "/nirgends"));
}

TEST_F(Download, SaysSoWhenTheArchiveIsMissing) {
  const UnpackResult result = unpackArchive(archive(), target());
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.message.contains("es ist nicht vorhanden")) << result.message.toStdString();
  EXPECT_FALSE(QFileInfo::exists(target()));
}

// One row of the table below. The archive is a function, so its bytes are built only when its test
// runs and not while the table is set up; some rows need tens of thousands of entries.
struct Refusal {
  // Becomes the last part of the test's name, so it has to be unique and made of letters and
  // digits.
  const char* title;
  std::function<QByteArray()> archive;
  const char* reason;  // a part of the German message
  UnpackLimits limits = {};
};

// GoogleTest finds this by argument type and prints the title instead of the raw bytes of the
// struct.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.title; }

// Works on its own copy. What the lie does not set is still computed by zipArchive from the data:
// changing only data gives a matching size and checksum, changing only size leaves the checksum
// true.
ZipEntry lyingAbout(ZipEntry entry, const std::function<void(ZipEntry&)>& lie) {
  lie(entry);
  return entry;
}

// Base for damage to the file as a whole. The end record is 22 bytes long, so chopping 30 takes it
// away together with the last 8 bytes of the central directory.
QByteArray goodArchive() {
  return zipArchive({folder("daten/"), program("KorvanV362", "programm"), file("daten/a.txt", "a")});
}

// Entries that pass every check, so that the one refused is the last.
std::vector<ZipEntry> afterGoodOnes(ZipEntry bad) {
  // Some rows rely on these names: "daten/a.txt", "DATEN/A.TXT" and "KorvanV362/" are refused only
  // because they collide with an entry here.
  return {folder("daten/"), program("KorvanV362", "programm"), file("daten/a.txt", "a"), std::move(bad)};
}

// Without a declared size the entry states its true one. As data stays empty, packed, crc and size
// must all be set, or zipArchive would declare no bytes and the checksum of nothing.
ZipEntry zerosDeclaring(int mebibytes, std::optional<std::uint32_t> declaredSize, std::string name = "nullen.bin") {
  static const testing::PackedZeros kZeros2GiB = testing::packedZeros(2048);
  const testing::PackedZeros zeros = mebibytes == 2048 ? kZeros2GiB : testing::packedZeros(mebibytes);
  ZipEntry entry = file(std::move(name), {});
  entry.packed = zeros.packed;
  entry.crc = zeros.crc;
  // The cast comes before the shift: 2048 << 20 is 2147483648, one more than an int can hold.
  entry.size = declaredSize.value_or(std::uint32_t(mebibytes) << 20);
  return entry;
}

// A reason with a name in »« also checks that the message blames the right entry. Rows without
// limits run with the defaults of UnpackLimits, and their texts depend on these: 256 MiB for an
// entry, 1 GiB in total, 10000 entries.
const Refusal kRefusals[] = {
    {"AbsoluteName", [] { return zipArchive(afterGoodOnes(file("/etc/korvan", "x"))); }, "absoluten Pfad"},
    {"ParentFolder", [] { return zipArchive(afterGoodOnes(file("../x", "x"))); }, "»../x« zeigt aus dem Zielordner"},
    {"ParentFolderInside", [] { return zipArchive(afterGoodOnes(file("daten/../../x", "x"))); }, "aus dem Zielordner"},
    {"Backslash", [] { return zipArchive(afterGoodOnes(file("..\\x", "x"))); }, "umgekehrten Schrägstrich"},
    {"DriveLetter", [] { return zipArchive(afterGoodOnes(file("C:/x", "x"))); }, "Laufwerksangabe"},
    {"EmptyPart", [] { return zipArchive(afterGoodOnes(file("daten//x", "x"))); }, "leeren Namensteil"},
    {"Symlink",
     [] {
       // 0120000 is the file type of a symbolic link, and the content of such an entry is the path
       // it leads to.
       return zipArchive(afterGoodOnes(lyingAbout(file("link", "/etc/passwd"), [](auto& e) { e.unixMode = 0120777; })));
     },
     "»link« ist weder Datei noch Ordner"},
    {"Fifo",
     [] { return zipArchive(afterGoodOnes(lyingAbout(file("rohr", ""), [](auto& e) { e.unixMode = 010644; }))); },
     "weder Datei noch Ordner"},
    {"FolderModeOnFileName",
     [] { return zipArchive(afterGoodOnes(lyingAbout(file("ordner", ""), [](auto& e) { e.unixMode = 040755; }))); },
     "Datei oder Ordner"},
    {"FolderWithContent",
     [] { return zipArchive(afterGoodOnes(lyingAbout(folder("voll/"), [](auto& e) { e.data = "x"; }))); },
     "Ordner mit Inhalt"},
    {"Encrypted",
     [] { return zipArchive(afterGoodOnes(lyingAbout(file("geheim", "x"), [](auto& e) { e.encrypted = true; }))); },
     "»geheim« ist verschlüsselt"},
    {"DuplicateName", [] { return zipArchive(afterGoodOnes(file("daten/a.txt", "b"))); },
     "»daten/a.txt« kommt zweimal vor"},
    {"CaseDuplicate", [] { return zipArchive(afterGoodOnes(file("DATEN/A.TXT", "b"))); }, "Groß- und Kleinschreibung"},
    {"FileAndFolderOfOneName", [] { return zipArchive(afterGoodOnes(folder("KorvanV362/"))); }, "Datei »KorvanV362«"},
    {"LargerThanDeclared",
     [] {
       return zipArchive(afterGoodOnes(lyingAbout(file("mehr", QByteArray(100, 'm')), [](auto& e) { e.size = 10; })));
     },
     "»mehr« ist größer als angegeben"},
    {"DeflatedLargerThanDeclared",
     [] {
       // The packed data is far shorter than 100000 bytes, so the excess over the declared 1000
       // comes to light only while inflating.
       return zipArchive(afterGoodOnes(lyingAbout(file("mehr", QByteArray(100000, 'm')), [](auto& e) {
         e.deflated = true;
         e.size = 1000;
       })));
     },
     "»mehr« ist größer als angegeben"},
    {"SmallerThanDeclared",
     [] { return zipArchive(afterGoodOnes(lyingAbout(file("weniger", "abc"), [](auto& e) { e.size = 4; }))); },
     "»weniger« hat nicht die angegebene Größe"},
    {"WrongCrc",
     [] { return zipArchive(afterGoodOnes(lyingAbout(file("crc", "abc"), [](auto& e) { e.crc = 1234; }))); },
     "»crc« hat eine falsche Prüfsumme"},
    {"BombDeclaredSmall", [] { return zipArchive(afterGoodOnes(zerosDeclaring(2048, 1000))); },
     "»nullen.bin« ist größer als angegeben"},
    {"EntryDeclaredPastCap", [] { return zipArchive(afterGoodOnes(zerosDeclaring(257, std::nullopt))); },
     "»nullen.bin« ist größer als 256 MiB"},
    // The data behind these declarations is a mebibyte each: refused before
    // reading, or libzip would report the missing rest.
    {"EntryDeclaredPastCapBeforeReading", [] { return zipArchive(afterGoodOnes(zerosDeclaring(1, 300u << 20))); },
     "»nullen.bin« ist größer als 256 MiB"},
    {"TotalDeclaredPastCapBeforeReading",
     [] {
       // Each part declares exactly 256 MiB, which the limit for one entry still allows. Four of
       // them make exactly 1 GiB, and the 9 bytes of "programm" and "a" before them push the sum
       // over, so "teil4" is the one named.
       std::vector<ZipEntry> entries = afterGoodOnes(zerosDeclaring(1, 256u << 20, "teil1"));
       for (const char* name : {"teil2", "teil3", "teil4"}) entries.push_back(zerosDeclaring(1, 256u << 20, name));
       return zipArchive(entries);
     },
     "»teil4« bringt das Paket über 1 GiB"},
    {"TotalPastSmallCap",
     [] {
       // Each file stays under the limit of 1000 for an entry; only the sum of 1200 is too much,
       // which is noticed at "b".
       return zipArchive({file("a", QByteArray(600, 'a')), file("b", QByteArray(600, 'b'))});
     },
     "»b« bringt das Paket über 1000 Bytes",
     {.maxEntryBytes = 1000, .maxTotalBytes = 1000, .maxEntries = 10}},
    {"TooManyEntries",
     [] {
       // The first name is bad too: the count is looked at before any entry.
       std::vector<ZipEntry> entries{file("../zuerst", "")};
       // With the first entry this makes 70000, more than the 65535 a plain end record can count.
       // The number in the message therefore has to come from the Zip64 record.
       for (int i = 1; i < 70000; ++i) entries.push_back(file("f" + std::to_string(i), {}));
       return zipArchive(entries);
     },
     "hat 70000 Einträge, erlaubt sind höchstens 10000"},
    {"Empty", [] { return QByteArray(); }, "keine Zip-Datei"},
    {"NoEntries", [] { return zipArchive({}); }, "ist leer"},
    {"NotAZip", [] { return QByteArray("<html>404 Not Found</html>"); }, "keine Zip-Datei"},
    {"Truncated", [] { return goodArchive().chopped(30); }, "keine Zip-Datei oder ist unvollständig"},
    {"TrailingGarbage", [] { return goodArchive() + QByteArray("angehängter Müll"); }, "passen nicht zusammen"},
    {"LocalHeaderDisagrees",
     [] { return zipArchive(afterGoodOnes(lyingAbout(file("zwei", "abc"), [](auto& e) { e.localHeaderSize = 99; }))); },
     "Inhaltsverzeichnis und Einträge passen nicht zusammen"},
};

class RefusedArchive : public Download, public ::testing::WithParamInterface<Refusal> {};

// Runs once for each row of kRefusals. Whether the flaw shows in the directory or only while
// reading data, the outcome has to be the same: a reason, no files reported and Temp as it was.
TEST_P(RefusedArchive, LeavesNothingBehindAndSaysWhy) {
  writeArchive(GetParam().archive());
  const QStringList before = tempListing();

  const UnpackResult result = unpackArchive(archive(), target(), GetParam().limits);

  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.message.startsWith("Das Update-Paket wurde abgelehnt: ")) << result.message.toStdString();
  EXPECT_TRUE(result.message.contains(QString::fromUtf8(GetParam().reason))) << result.message.toStdString();
  EXPECT_TRUE(result.files.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(target()));
  // Catches what the check of the target misses, such as a working folder under another name, and
  // a neighbour that has vanished.
  EXPECT_EQ(tempListing(), before);
}

// Titles replace the default numbers, so a test can be picked by name, as in
// Unzip/RefusedArchive.LeavesNothingBehindAndSaysWhy/Symlink.
INSTANTIATE_TEST_SUITE_P(Unzip, RefusedArchive, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace korvan::update
