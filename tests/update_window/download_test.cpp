// Downloading a package through the update window: a good package is
// unpacked into its own folder; anything that fails the transfer, the
// signature, the version binding or the unpacking is refused with a message
// and leaves nothing behind.
//
// A stalled server is left to the transfer tests: the window's stall window
// is 30 s, which they cover with short windows of their own.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include "update_window_fixture.h"
#include "zip_builder.h"

namespace korvan::update_window {
namespace {

using namespace update::testing;
using Download = UpdateWindowTest;

const QStringList kDownload = kOpenUpdateWindow + QStringList{"click Update_B_Download"} + kReportWindow;

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
}

QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST_F(Download, SignedPackageIsUnpackedIntoItsOwnFolder) {
  const QByteArray program = "#!/bin/sh\necho 362\n";
  serveVersion("362");
  publish("362", packageFor("362", program));
  const QStringList lines = run(kDownload);

  EXPECT_TRUE(linesStartingWith(lines, "message:").isEmpty()) << lines.join('\n').toStdString();
  EXPECT_EQ(visibleIn(lines, "Update_I_DownloadOK"), true);
  EXPECT_EQ(visibleIn(lines, "Update_I_Download"), false);
  EXPECT_EQ(enabledIn(lines, "Update_B_Install"), true);
  EXPECT_EQ(entriesOf(temp()), QStringList({"KorvanV362", "KorvanV362.zip"}));
  EXPECT_EQ(entriesOf(temp() + "/KorvanV362"), QStringList({"KorvanV362", "liesmich.txt"}));
  EXPECT_EQ(readFile(temp() + "/KorvanV362/KorvanV362"), program);
}

// Every refusal: its message, "Installieren" not offered, and the shared
// Temp folder holding nothing of the download (no .part, no .zip, no folder).
class Refusal : public UpdateWindowTest {
 protected:
  void expectRefused(const QString& expectedMessage) {
    const QStringList before = snapshot();
    const QStringList lines = run(kDownload);
    const QStringList messages = linesStartingWith(lines, "message:");
    ASSERT_EQ(messages.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(messages[0].contains(expectedMessage)) << messages[0].toStdString();
    EXPECT_EQ(enabledIn(lines, "Update_B_Install"), false);
    EXPECT_EQ(visibleIn(lines, "Update_I_DownloadOK"), false);
    EXPECT_EQ(visibleIn(lines, "Update_I_Download"), true);
    EXPECT_EQ(entriesOf(temp()), QStringList());
    QStringList expected = before;
    if (!expected.contains("documents/Temp")) expected << "documents/Temp";
    expected.sort();
    EXPECT_EQ(snapshot(), expected);
  }
};

TEST_F(Refusal, PackageTheServerDoesNotHave) {
  serveVersion("362");
  expectRefused("message: HTTP-Fehler: 404");
}

TEST_F(Refusal, ConnectionCutMidPackage) {
  // Bytes that do not pack, so that the package is large enough to be cut.
  QByteArray noise(200000, '\0');
  quint32 state = 362;
  for (char& byte : noise) byte = char((state = state * 1103515245u + 12345u) >> 24);
  const QByteArray zip = packageFor("362", noise);
  serveVersion("362");
  publish("362", zip);
  server().setRoutes(
      {{"/Uploads/KorvanV362.zip", QJsonObject{{"file", "Uploads/KorvanV362.zip"}, {"cut_after", zip.size() / 2}}}});
  expectRefused("KorvanV362.zip");
}

TEST_F(Refusal, PackageWithoutAGoodSignature) {
  const QByteArray zip = packageFor("362");
  const QByteArray signature = sign(zip);
  const Key otherKey = newEd25519Key();
  ASSERT_TRUE(otherKey);
  struct Case {
    const char* title;
    QByteArray zip;
    std::optional<QByteArray> signature;  // none: not on the server
    QString message;
  };
  const Case cases[] = {
      {"signature missing", zip, std::nullopt, "fehlt auf dem Server (HTTP-Fehler: 404)"},
      {"bit flipped in the zip", flipBit(zip, zip.size() / 2, 4), signature, "ist nicht echt"},
      {"bit flipped in the signature", zip, flipBit(signature, 10, 0), "ist nicht echt"},
      {"63 bytes", zip, signature.left(63), "nicht 64 Bytes lang"},
      {"another key", zip, signWith(otherKey.get(), zip), "ist nicht echt"},
  };
  serveVersion("362");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    serve("Uploads/KorvanV362.zip", c.zip);
    QFile::remove(server().rootPath("Uploads/KorvanV362.zip.sig"));
    if (c.signature) serve("Uploads/KorvanV362.zip.sig", *c.signature);
    expectRefused(c.message);
  }
}

// Validly signed, but the package of 361 (which holds KorvanV361) served as
// the package of 362: no downgrade under a new name.
TEST_F(Refusal, OlderPackageUnderANewName) {
  serveVersion("362");
  publish("362", packageFor("361"));
  expectRefused("enthält die Programmdatei KorvanV362 nicht");
}

// Validly signed archives that try to write where they must not.
TEST_F(Refusal, CraftedArchive) {
  const std::string outside = path("ausserhalb").toStdString();
  ZipEntry link{"verweis", QByteArray::fromStdString(outside), false, 0120777};
  struct Case {
    const char* title;
    std::vector<ZipEntry> entries;
  };
  const Case cases[] = {
      {"zip-slip",
       {update::testing::program("KorvanV362", "neu"), file("../x", "böse"), file("../../../ausserhalb", "böse")}},
      {"absolute path", {update::testing::program("KorvanV362", "neu"), file(outside, "böse")}},
      {"symlink", {update::testing::program("KorvanV362", "neu"), link, file("verweis/datei", "böse")}},
      {"duplicate name",
       {update::testing::program("KorvanV362", "neu"), update::testing::program("KorvanV362", "anders")}},
      {"duplicate by case",
       {update::testing::program("KorvanV362", "neu"), file("liesmich.txt", "a"), file("LIESMICH.txt", "b")}},
  };
  serveVersion("362");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    publish("362", zipArchive(c.entries));
    expectRefused("");
    EXPECT_FALSE(QFileInfo::exists(path("ausserhalb")));
    EXPECT_FALSE(QFileInfo::exists(documents() + "/x"));
  }
}

// A folder of the same name left by an earlier download does not mix into
// the new one.
TEST_F(Download, LeftoverFolderIsReplaced) {
  ASSERT_TRUE(QDir().mkpath(temp() + "/KorvanV362/alt"));
  QFile stray(temp() + "/KorvanV362/fremd.txt");
  ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
  stray.close();
  serveVersion("362");
  publish("362", packageFor("362"));
  const QStringList lines = run(kDownload);
  EXPECT_EQ(enabledIn(lines, "Update_B_Install"), true);
  EXPECT_EQ(entriesOf(temp() + "/KorvanV362"), QStringList({"KorvanV362", "liesmich.txt"}));
}

// A link in that folder's place is removed alone: what it points to stays.
TEST_F(Download, LinkInPlaceOfTheFolderLeavesItsTargetAlone) {
  ASSERT_TRUE(QDir().mkpath(path("anderswo")));
  QFile kept(path("anderswo/behalten.txt"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.close();
  ASSERT_TRUE(QDir().mkpath(temp()));
  ASSERT_TRUE(QFile::link(path("anderswo"), temp() + "/KorvanV362"));
  serveVersion("362");
  publish("362", packageFor("362"));
  const QStringList lines = run(kDownload);
  EXPECT_EQ(enabledIn(lines, "Update_B_Install"), true);
  EXPECT_TRUE(QFileInfo::exists(path("anderswo/behalten.txt")));
  EXPECT_FALSE(QFileInfo(temp() + "/KorvanV362").isSymLink());
  EXPECT_EQ(entriesOf(temp() + "/KorvanV362"), QStringList({"KorvanV362", "liesmich.txt"}));
}

}  // namespace
}  // namespace korvan::update_window
