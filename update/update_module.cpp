// The module's side of update_services.h.

#include <QSslCertificate>

#include "safe_unzip.h"
#include "signature.h"
#include "transfer.h"
#include "update_services.h"

namespace korvan::update {

namespace {

// Fits Transfer to the Download interface, so callers need not link the network code. It owns the
// Transfer by value: destroying the download ends a running transfer without its Done.
class TransferDownload : public Download {
 public:
  explicit TransferDownload(ServerAccess access) : transfer_(std::move(access)) {}
  void setProgress(TransferProgress progress) override { transfer_.setProgress(std::move(progress)); }
  void getText(const QString& path, const TransferLimits& limits, TransferDone done) override {
    transfer_.getText(path, limits, std::move(done));
  }
  void getFile(const QString& path, const QString& filePath, const TransferLimits& limits, TransferDone done) override {
    transfer_.getFile(path, filePath, limits, std::move(done));
  }
  bool running() const override { return transfer_.running(); }

 private:
  Transfer transfer_;
};

// Keeps no state of its own. Each download() returns a separate Transfer owned by the caller, so
// separate downloads do not block each other.
class ModuleServices : public Services {
 public:
  std::unique_ptr<Download> download(const ServerAddress& address) override {
    ServerAccess access;
    access.base = address.base;
    if (!address.extraCaFile.isEmpty())
      access.extraCaCertificates = QSslCertificate::fromPath(address.extraCaFile, QSsl::Pem);
    return std::make_unique<TransferDownload>(std::move(access));
  }
  SignatureCheck verify(const QByteArray& publicKeyPem, QByteArrayView message, const QByteArray& signature) override {
    return verifyEd25519(publicKeyPem, message, signature);
  }
  UnpackResult unpack(const QString& archivePath, const QString& targetFolder) override {
    // Uses the default UnpackLimits: 10000 entries, 256 MiB for one entry and 1 GiB in total.
    return unpackArchive(archivePath, targetFolder);
  }
};

}  // namespace

}  // namespace korvan::update

// C linkage keeps the name unmangled, since loadServices() looks it up as text. It must match
// KORVAN_UPDATE_SERVICES_SYMBOL.
extern "C" __attribute__((visibility("default"))) korvan::update::Services* korvan_update_services_1() {
  // Created on the first call and owned by the module; callers must not delete the pointer.
  static korvan::update::ModuleServices services;
  return &services;
}
