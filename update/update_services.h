#pragma once

// The update's network, signature and archive work lives in a module of its
// own (libkorvan-update.so) that is loaded when an update is first asked for,
// so that the calculator starts without the network, TLS and zip libraries.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>
#include <memory>

#include "safe_unzip.h"
#include "signature.h"
#include "transfer_types.h"

namespace korvan::update {

struct ServerAddress {
  // https://host[:port]; resource paths are appended.
  QUrl base;
  // A PEM file of certificates trusted in addition to the system's; empty: none.
  QString extraCaFile;
};

// One HTTPS GET at a time, bounded (see transfer.h). Destroying it ends a
// running transfer without its Done.
class Download {
 public:
  virtual ~Download() = default;
  virtual void setProgress(TransferProgress progress) = 0;
  virtual void getText(const QString& path, const TransferLimits& limits, TransferDone done) = 0;
  virtual void getFile(const QString& path, const QString& filePath, const TransferLimits& limits,
                       TransferDone done) = 0;
  virtual bool running() const = 0;
};

class Services {
 public:
  virtual ~Services() = default;
  virtual std::unique_ptr<Download> download(const ServerAddress& address) = 0;
  virtual SignatureCheck verify(const QByteArray& publicKeyPem, QByteArrayView message,
                                const QByteArray& signature) = 0;
  virtual UnpackResult unpack(const QString& archivePath, const QString& targetFolder) = 0;
};

// The module's services, loaded on the first call. Null when the module
// cannot be loaded; then error holds a German sentence saying why.
Services* loadServices(QString* error);

}  // namespace korvan::update

// The one symbol the module exports; the number changes with the interface.
#define KORVAN_UPDATE_SERVICES_SYMBOL "korvan_update_services_1"
