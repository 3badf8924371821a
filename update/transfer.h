#pragma once

// One HTTPS GET at a time, asynchronous, bounded: the server is not trusted
// to end, to be fast or to send what it announced.

#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "transfer_types.h"

namespace korvan::update {

struct ServerAccess {
  // https://host[:port], optionally with a path prefix; resource paths are appended.
  QUrl base;
  // Trusted in addition to the system's certificates.
  QList<QSslCertificate> extraCaCertificates;
};

class Transfer {
 public:
  using Progress = std::function<void(qint64 received, qint64 total)>;  // total -1: unknown
  using Done = std::function<void(const TransferResult&)>;

  explicit Transfer(ServerAccess access);
  ~Transfer();  // aborts a running transfer without calling its Done
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // Progress of every transfer's received bytes, called for each piece as it
  // arrives. It may call abort(), but must not destroy the Transfer.
  void setProgress(Progress progress);

  // GET base + path into memory. Done runs once, later, from the event loop.
  void getText(const QString& path, const TransferLimits& limits, Done done);
  // GET base + path into the file at filePath (created or emptied). Unless
  // the outcome is Done, the file is removed before Done runs.
  void getFile(const QString& path, const QString& filePath, const TransferLimits& limits, Done done);

  bool running() const;
  // Ends a running transfer; its Done runs with Failed.
  void abort();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace korvan::update
