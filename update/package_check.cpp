/*
 * Turns a downloaded partial file into an unpacked version folder, or into a refusal with the
 * downloaded files deleted. The order in checkAndUnpack matters: the signature is verified on the
 * partial file, which gets its final name after that and is unpacked last. PackageCheckThread runs
 * this sequence on a worker and posts the result back through a QObject that belongs to the
 * starting side. Both sides share the Services object, which therefore has to outlive the check.
 */
#include "package_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "update_services.h"

namespace korvan::update {

namespace {

QString signatureRefusal(SignatureCheck check, const QString& packageName) {
  switch (check) {
    case SignatureCheck::Valid:
      break;
    case SignatureCheck::BadKey:
      return QStringLiteral("Der Schlüssel zur Prüfung der Update-Pakete ist unbrauchbar. Das Paket ") + packageName +
             QStringLiteral(" wird nicht installiert.");
    case SignatureCheck::BadLength:
      return QStringLiteral("Die Signatur des Update-Pakets ") + packageName +
             QStringLiteral(" ist ungültig: sie ist nicht 64 Bytes lang. Das Paket wird nicht installiert.");
    case SignatureCheck::Invalid:
      return QStringLiteral("Das Update-Paket ") + packageName +
             QStringLiteral(
                 " ist nicht echt: seine Signatur passt nicht zum Schlüssel des Programms. Das Paket wird nicht "
                 "installiert.");
  }
  return {};
}

}  // namespace

PackageFiles packageFiles(const QString& downloadFolder, const QString& version) {
  // The folder is joined without a separator, so it must end in one: "/tmp/" and "2.1" give
  // "/tmp/KorvanV2.1.zip".
  const QString name = QStringLiteral("KorvanV") + version;
  PackageFiles files;
  files.package = downloadFolder + name + QStringLiteral(".zip");
  files.partial = files.package + QStringLiteral(".part");
  files.folder = downloadFolder + name;
  files.programFile = name;
  files.packageName = name + QStringLiteral(".zip");
  return files;
}

PackageCheck checkAndUnpack(Services& services, const QByteArray& publicKeyPem, const QByteArray& signature,
                            const PackageFiles& files) {
  // Both names are removed because a refusal can come before or after the rename; removing a file
  // that is not there does no harm.
  const auto refused = [&](const QString& message) {
    QFile::remove(files.partial);
    QFile::remove(files.package);
    return PackageCheck{false, message};
  };
  QFile package(files.partial);
  // -1 stands for a file that did not open. An empty file has size 0, is not mapped, and goes on
  // to the signature check as zero bytes.
  const qint64 size = package.open(QIODevice::ReadOnly) ? package.size() : -1;
  const uchar* bytes = size > 0 ? package.map(0, size) : nullptr;
  if (size < 0 || (size > 0 && !bytes))
    return refused(QStringLiteral("Das Update-Paket ") + QDir::toNativeSeparators(files.partial) +
                   QStringLiteral(" kann nicht gelesen werden."));
  const SignatureCheck check =
      services.verify(publicKeyPem, QByteArrayView(reinterpret_cast<const char*>(bytes), size), signature);
  package.close();
  if (check != SignatureCheck::Valid) return refused(signatureRefusal(check, files.packageName));

  // QFile::rename does not overwrite, so a package left under the final name has to go first.
  QFile::remove(files.package);
  if (!QFile::rename(files.partial, files.package))
    return refused(QStringLiteral("Das Update-Paket kann nicht als ") + QDir::toNativeSeparators(files.package) +
                   QStringLiteral(" gespeichert werden."));
  // A folder of this name left by an earlier download would mix two packages.
  removeFolder(files.folder);
  const UnpackResult unpacked = services.unpack(files.package, files.folder);
  if (!unpacked.ok) return refused(unpacked.message);
  // The package must be the version the server named, not another signed one.
  if (!unpacked.files.contains(files.programFile)) {
    // refused() deletes the two package files but not the unpacked folder, so that is removed
    // here.
    removeFolder(files.folder);
    return refused(QStringLiteral("Das Update-Paket ") + files.packageName +
                   QStringLiteral(" enthält die Programmdatei ") + files.programFile +
                   QStringLiteral(" nicht. Das Paket wird nicht installiert."));
  }
  return PackageCheck{true, {}};
}

// An HTTP error is worded as a signature missing on the server, any other outcome as a failed
// download.
QString missingSignatureRefusal(const QString& packageName, const TransferResult& transfer) {
  return transfer.outcome == TransferResult::Outcome::HttpError
             ? QStringLiteral("Die Signatur des Update-Pakets ") + packageName +
                   QStringLiteral(" fehlt auf dem Server (") + transfer.message +
                   QStringLiteral("). Das Paket wird nicht installiert.")
             : QStringLiteral("Die Signatur des Update-Pakets ") + packageName +
                   QStringLiteral(" konnte nicht geladen werden: ") + transfer.message;
}

// Joining before the members are destroyed keeps receiver_ alive while the worker may still post
// to it. Destroying receiver_ then discards a call that is still queued.
PackageCheckThread::~PackageCheckThread() { wait(); }

void PackageCheckThread::start(Services& services, const QByteArray& publicKeyPem, const QByteArray& signature,
                               const PackageFiles& files, Done done) {
  // Assigning to a std::thread that is still joinable ends the program, so an earlier check is
  // waited for, which blocks the caller.
  wait();
  thread_ = std::thread(
      [this, &services, publicKeyPem, signature, files, done = std::move(done), receiver = receiver_.get()] {
        const PackageCheck check = checkAndUnpack(services, publicKeyPem, signature, files);
        QMetaObject::invokeMethod(
            receiver,
            [this, done, check] {
              // Runs on the receiver's thread, since a thread cannot join itself. The worker has
              // nothing left to do after posting, so this join is short.
              wait();
              done(check);
            },
            Qt::QueuedConnection);
      });
}

// Can be called repeatedly: after the join, or before any start, thread_ is not joinable and
// nothing happens.
void PackageCheckThread::wait() {
  if (thread_.joinable()) thread_.join();
}

void removeFolder(const QString& path) {
  if (QFileInfo(path).isSymLink())
    QFile::remove(path);
  else
    QDir(path).removeRecursively();
}

}  // namespace korvan::update
