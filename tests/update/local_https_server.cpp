/*
 * Runs the Python test server as a child process and talks to it through files in a temporary root
 * folder. The constructor first needs the certificates of TestPki, then starts the script and
 * waits for a port file, from which base() builds the address. Later setRoutes() hands over
 * behaviour in routes.json, and requests() reads back what the server logged. Failures are kept as
 * text in error() instead of being thrown, so a test has to check it before using the server.
 */
#include "local_https_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace korvan::update::test {

namespace {

const QString kTestDir = QStringLiteral(KORVAN_TEST_UPDATE_DIR);
// Generous: only a broken set-up waits this long.
constexpr int kStartLimitMs = 30000;

// Gives the base name shared by a certificate and its key: Trusted leads to server.pem and
// server.key. PlainHttp has none, and the constructor does not ask for one.
QString certificateName(LocalHttpsServer::Kind kind) {
  switch (kind) {
    case LocalHttpsServer::Kind::Trusted:
      return QStringLiteral("server");
    case LocalHttpsServer::Kind::OtherName:
      return QStringLiteral("other");
    case LocalHttpsServer::Kind::SelfSigned:
      return QStringLiteral("selfsigned");
    case LocalHttpsServer::Kind::PlainHttp:
      break;
  }
  return {};
}

}  // namespace

TestPki::TestPki() {
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder for the certificates");
    return;
  }
  QProcess make;
  make.setProcessChannelMode(QProcess::MergedChannels);
  make.start(QStringLiteral("sh"), {kTestDir + QStringLiteral("/make_test_pki.sh"), dir_.path()});
  // waitForFinished() also returns false when sh could not be started. The exit code means
  // something only after a normal exit, hence the order of the checks. With the channels merged,
  // the message carries the script's error output too.
  if (!make.waitForFinished(kStartLimitMs) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0) {
    error_ = QStringLiteral("make_test_pki.sh failed: ") + QString::fromLocal8Bit(make.readAll());
  }
}

const TestPki& TestPki::instance() {
  // Built on first use and kept until the program ends, so the script runs once. A failure is kept
  // as well and reaches each server constructed later.
  static const TestPki pki;
  return pki;
}

QList<QSslCertificate> TestPki::ca() const { return QSslCertificate::fromPath(path(QStringLiteral("ca.pem"))); }

LocalHttpsServer::LocalHttpsServer(Kind kind) : kind_(kind) {
  const TestPki& pki = TestPki::instance();
  if (!pki.error().isEmpty()) {
    error_ = pki.error();
    return;
  }
  const QString portFile = root_.filePath(QStringLiteral("port"));
  QStringList arguments{kTestDir + QStringLiteral("/https_server.py"), QStringLiteral("--root"), root_.path(),
                        QStringLiteral("--port-file"), portFile};
  if (kind == Kind::PlainHttp) {
    arguments << QStringLiteral("--http");
  } else {
    const QString name = certificateName(kind);
    arguments << QStringLiteral("--cert") << pki.path(name + QStringLiteral(".pem")) << QStringLiteral("--key")
              << pki.path(name + QStringLiteral(".key"));
  }
  process_ = std::make_unique<QProcess>();
  // The server's error output appears among the test's own output.
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start(QStringLiteral(KORVAN_TEST_PYTHON), arguments);

  const QDeadlineTimer limit(kStartLimitMs);
  // The port file is the sign that the server is ready.
  while (!QFile::exists(portFile)) {
    // Waiting for an end that should not come is the pause between two looks.
    if (process_->waitForFinished(20) || process_->state() == QProcess::NotRunning) {
      error_ = QStringLiteral("https_server.py ended before it listened");
      return;
    }
    if (limit.hasExpired()) {
      error_ = QStringLiteral("https_server.py did not listen in time");
      return;
    }
  }
  QFile file(portFile);
  if (file.open(QIODevice::ReadOnly)) port_ = file.readAll().trimmed().toInt();
  // toInt() gives 0 for an empty or unreadable number, so that ends here as an error too.
  if (port_ <= 0) error_ = QStringLiteral("https_server.py wrote no port");
}

LocalHttpsServer::~LocalHttpsServer() {
  // There is no process when the certificates failed, and nothing to end when the script stopped
  // early.
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  // The server ends by itself when its input closes; kill is for a hung one.
  process_->closeWriteChannel();
  if (!process_->waitForFinished(5000)) {
    process_->kill();
    process_->waitForFinished();
  }
}

QUrl LocalHttpsServer::base() const {
  const QString scheme = kind_ == Kind::PlainHttp ? QStringLiteral("http") : QStringLiteral("https");
  return QUrl(QStringLiteral("%1://127.0.0.1:%2").arg(scheme).arg(port_));
}

QString LocalHttpsServer::rootPath(const QString& relative) const { return root_.filePath(relative); }

void LocalHttpsServer::setRoutes(const QJsonObject& routes) {
  // QSaveFile puts the new file in place only at commit(), so the server never reads half-written
  // routes.
  QSaveFile file(root_.filePath(QStringLiteral("routes.json")));
  if (file.open(QIODevice::WriteOnly)) {
    file.write(QJsonDocument(routes).toJson());
    file.commit();
  }
}

// The log holds one JSON object per line. Without a log file the list is empty, which reads the
// same as no request received.
QList<QJsonObject> LocalHttpsServer::requests() const {
  QList<QJsonObject> result;
  QFile log(root_.filePath(QStringLiteral("requests.log")));
  if (!log.open(QIODevice::ReadOnly)) return result;
  while (!log.atEnd()) {
    const QByteArray line = log.readLine().trimmed();
    if (!line.isEmpty()) result.append(QJsonDocument::fromJson(line).object());
  }
  return result;
}

}  // namespace korvan::update::test
