#pragma once

// The misbehaving update server of https_server.py as a child process of a
// test, with the certificates it serves made fresh by make_test_pki.sh.

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace korvan::update::test {

// A test CA and server certificates, made once per test program.
class TestPki {
 public:
  // Empty when the certificates could not be made; error() says why.
  static const TestPki& instance();

  QString path(const QString& fileName) const { return dir_.filePath(fileName); }
  QList<QSslCertificate> ca() const;
  const QString& error() const { return error_; }

 private:
  TestPki();
  QTemporaryDir dir_;
  QString error_;
};

class LocalHttpsServer {
 public:
  enum class Kind {
    Trusted,     // signed by the test CA for localhost and 127.0.0.1
    OtherName,   // signed by the test CA for another host name
    SelfSigned,  // signed by no one the client knows
    PlainHttp,   // no TLS at all
  };

  explicit LocalHttpsServer(Kind kind);
  ~LocalHttpsServer();  // ends the server process
  LocalHttpsServer(const LocalHttpsServer&) = delete;
  LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

  // Empty once the server listens; otherwise why it does not.
  const QString& error() const { return error_; }
  // https://127.0.0.1:PORT (http:// for PlainHttp).
  QUrl base() const;
  // A file below the server's root, for the server to serve or the test to fill.
  QString rootPath(const QString& relative) const;
  // Replaces the routes read on the next request.
  void setRoutes(const QJsonObject& routes);
  // The requests received so far, oldest first, as logged by the server.
  QList<QJsonObject> requests() const;

 private:
  Kind kind_;
  QTemporaryDir root_;
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
  QString error_;
};

}  // namespace korvan::update::test
