#pragma once

// Taking a downloaded package: its signature is checked against the release
// key, then it is unpacked into a folder of the version's own. What is
// refused is removed again. Touches no window, so it runs on a worker thread.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <thread>

#include "transfer_types.h"

namespace korvan::update {

class Services;

// Where a version's package lies in the download folder.
struct PackageFiles {
  QString package;      // the package, once its signature has verified
  QString partial;      // the package while it arrives and is checked
  QString folder;       // what the package unpacks into
  QString programFile;  // the new version's program, within the folder
  QString packageName;  // the package's file name, for messages
};
PackageFiles packageFiles(const QString& downloadFolder, const QString& version);

struct PackageCheck {
  bool ok = false;
  QString message;  // the German refusal
};

// The partial file's signature, then the unpacking of the package; the
// package must hold the version's own program file.
PackageCheck checkAndUnpack(Services& services, const QByteArray& publicKeyPem, const QByteArray& signature,
                            const PackageFiles& files);

// Why a package whose signature did not arrive is not installed.
QString missingSignatureRefusal(const QString& packageName, const TransferResult& transfer);

// Checking and unpacking up to a gibibyte takes seconds: it runs on a thread
// of its own, and its result is handed over on the thread that started it.
class PackageCheckThread {
 public:
  using Done = std::function<void(const PackageCheck&)>;
  PackageCheckThread() = default;
  // Waits for a running check; its result is dropped.
  ~PackageCheckThread();
  PackageCheckThread(const PackageCheckThread&) = delete;
  PackageCheckThread& operator=(const PackageCheckThread&) = delete;

  // The starting thread's event loop delivers `done`.
  void start(Services& services, const QByteArray& publicKeyPem, const QByteArray& signature, const PackageFiles& files,
             Done done);
  void wait();

 private:
  std::thread thread_;
  std::unique_ptr<QObject> receiver_ = std::make_unique<QObject>();
};

// A link in the folder's place goes alone: emptying it would empty whatever
// it points to.
void removeFolder(const QString& path);

}  // namespace korvan::update
