/*
 * Builds a scratch world for each test and runs korvan-script in it. SetUp() makes the folders,
 * the key pair and the server, arguments() passes their places to the program, and publish() puts
 * packages signed with that key on the server. run() plays one whole session and keeps its exit
 * code and error output for the test to ask for. enabledIn(), visibleIn() and printedIn() search
 * the printed lines from the end, so that the latest report decides.
 */
#include "update_window_fixture.h"

#include <openssl/bio.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "zip_builder.h"

namespace korvan::update_window {

namespace {

// Creates missing parent folders and replaces an existing file. False when the file cannot be
// opened or fewer bytes are taken than given.
bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Takes the one character after "flag=" from the last line that starts with "name: ". From
// "Update_B_Install: enabled=0" the flag "enabled" gives "0". A line of that control without the
// flag is passed over.
std::optional<QString> lastReport(const QStringList& lines, const QString& name, const QString& flag) {
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    if (!lines[i].startsWith(name + QStringLiteral(": "))) continue;
    const qsizetype at = lines[i].indexOf(flag + QLatin1Char('='));
    if (at >= 0) return lines[i].mid(at + flag.size() + 1, 1);
  }
  return std::nullopt;
}

// Keeps "never reported" apart from "off": a test that expects false fails when the control has no
// report at all.
std::optional<bool> asFlag(const std::optional<QString>& value) {
  if (!value) return std::nullopt;
  return *value == QLatin1String("1");
}

}  // namespace

QByteArray packageFor(const QString& version, const QByteArray& program) {
  using namespace update::testing;
  return zipArchive({update::testing::program(("KorvanV" + version).toStdString(), program),
                     file("liesmich.txt", "Neu in dieser Version: alles.\n")});
}

std::optional<bool> enabledIn(const QStringList& lines, const QString& name) {
  return asFlag(lastReport(lines, name, QStringLiteral("enabled")));
}

std::optional<bool> visibleIn(const QStringList& lines, const QString& name) {
  return asFlag(lastReport(lines, name, QStringLiteral("visible")));
}

std::optional<QString> printedIn(const QStringList& lines, const QString& name) {
  // The equals sign belongs to the match, so "Form1" does not find a line starting with
  // "Form1.PageControl1=".
  for (qsizetype i = lines.size() - 1; i >= 0; --i)
    if (lines[i].startsWith(name + QLatin1Char('='))) return lines[i].mid(name.size() + 1);
  return std::nullopt;
}

QStringList linesStartingWith(const QStringList& lines, const QString& prefix) {
  QStringList found;
  for (const QString& line : lines)
    if (line.startsWith(prefix)) found << line;
  return found;
}

// A failed ASSERT leaves SetUp() at once; GoogleTest then skips the test body but still calls
// TearDown(), which must therefore do without server_ and releaseKey_.
void UpdateWindowTest::SetUp() {
  ASSERT_TRUE(root_.isValid());
  // documents/Temp is not created here; tests that need it beforehand make it themselves.
  for (const QString& folder : {documents(), program(), settings()}) ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(QFile::copy(QStringLiteral(KORVUP1_PATH), program() + QStringLiteral("/Korvup1")));
  ::chmod(QFile::encodeName(program() + QStringLiteral("/Korvup1")).constData(), 0755);

  // The CA beside the rest, so that an unprivileged run can read it too.
  const update::test::TestPki& pki = update::test::TestPki::instance();
  ASSERT_TRUE(pki.error().isEmpty()) << pki.error().toStdString();
  ASSERT_TRUE(QFile::copy(pki.path(QStringLiteral("ca.pem")), path(QStringLiteral("ca.pem"))));

  releaseKey_ = newEd25519Key();
  ASSERT_TRUE(releaseKey_);
  // The program gets the public half alone; the private key stays in memory, where sign() uses it.
  ASSERT_TRUE(writeFile(path(QStringLiteral("release-key.pem")), publicKeyPem(releaseKey_.get())));

  server_ = std::make_unique<update::test::LocalHttpsServer>(update::test::LocalHttpsServer::Kind::Trusted);
  ASSERT_TRUE(server_->error().isEmpty()) << server_->error().toStdString();
}

// Runs before root_ is destroyed, whose destructor deletes the tree and needs write permission in
// these folders.
void UpdateWindowTest::TearDown() {
  // A test may have made folders read-only; the scratch world must go.
  for (const QString& folder : {root_.path(), program()}) ::chmod(QFile::encodeName(folder).constData(), 0755);
}

void UpdateWindowTest::serve(const QString& relative, const QByteArray& bytes) {
  // A failed ASSERT leaves this function but not the calling test, which goes on with the failure
  // recorded.
  ASSERT_TRUE(writeFile(server_->rootPath(relative), bytes)) << relative.toStdString();
}

void UpdateWindowTest::publish(const QString& version, const QByteArray& zip) {
  const QString name = QStringLiteral("Uploads/KorvanV") + version + QStringLiteral(".zip");
  serve(name, zip);
  // The signature covers exactly these bytes; a test that serves a changed zip afterwards must
  // sign it again or expect a refusal.
  serve(name + QStringLiteral(".sig"), sign(zip));
}

QStringList UpdateWindowTest::requestedPaths() const {
  QStringList paths;
  for (const QJsonObject& request : server_->requests()) paths << request[QStringLiteral("path")].toString();
  return paths;
}

QStringList UpdateWindowTest::arguments(const QString& serverUrl) const {
  return {QStringLiteral("--separator"),
          QStringLiteral(","),
          QStringLiteral("--form-texts"),
          QStringLiteral("--settings"),
          settings(),
          QStringLiteral("--update-url"),
          serverUrl.isEmpty() ? server_->base().toString() : serverUrl,
          QStringLiteral("--update-ca"),
          path(QStringLiteral("ca.pem")),
          QStringLiteral("--update-key"),
          path(QStringLiteral("release-key.pem")),
          QStringLiteral("--documents"),
          documents(),
          QStringLiteral("--program-dir"),
          program()};
}

QStringList UpdateWindowTest::run(const QStringList& commands, const QString& serverUrl) {
  ScriptSession session(arguments(serverUrl));
  QStringList lines = session.send(commands);
  // finish() comes before the exit code is read, because the code is valid once the process has
  // ended.
  lines += session.finish();
  lastExitCode_ = session.exitCode();
  lastErrors_ = session.standardError();
  return lines;
}

QStringList UpdateWindowTest::snapshot() const {
  QStringList entries;
  QDirIterator it(root_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  const QDir base(root_.path());
  while (it.hasNext()) entries << base.relativeFilePath(it.next());
  // The iterator promises no order; sorting makes two snapshots comparable.
  entries.sort();
  return entries;
}

}  // namespace korvan::update_window
