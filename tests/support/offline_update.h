#pragma once

// The update window's work without network, TLS or zip: a transfer never
// ends, so unit tests of other windows can click the update buttons without
// starting real transfers or loading the update module.

#include "update_services.h"

namespace korvan::testing {

class OfflineDownload : public update::Download {
 public:
  void setProgress(update::TransferProgress) override {}
  void getText(const QString&, const update::TransferLimits&, update::TransferDone) override {}
  void getFile(const QString&, const QString&, const update::TransferLimits&, update::TransferDone) override {}
  bool running() const override { return false; }
};

class OfflineServices : public update::Services {
 public:
  std::unique_ptr<update::Download> download(const update::ServerAddress&) override {
    return std::make_unique<OfflineDownload>();
  }
  update::SignatureCheck verify(const QByteArray&, QByteArrayView, const QByteArray&) override {
    return update::SignatureCheck::Invalid;
  }
  update::UnpackResult unpack(const QString&, const QString&) override { return {}; }
};

inline update::Services* offlineUpdateServices(QString*) {
  static OfflineServices services;
  return &services;
}

}  // namespace korvan::testing
