/*
 * Turns the settings into working objects for the update window, taking built-in values for empty
 * texts. newDownload goes through services(), so it too throws a CalcError when the services
 * cannot be loaded.
 */
#include "update_setup.h"

#include <QFile>
#include <QStandardPaths>

#include "errors.h"
#include "update_folder.h"
#include "update_server.h"
#include "update_services.h"

namespace korvan {

update::Services& UpdateSetup::services() const {
  QString error;
  update::Services* found = loadServices ? loadServices(&error) : update::loadServices(&error);
  if (!found) throw CalcError(error);
  return *found;
}

std::unique_ptr<update::Download> UpdateSetup::newDownload() const {
  update::ServerAddress address;
  address.base = QUrl(serverUrl.isEmpty() ? QString::fromUtf8(kUpdateServerUrl) : serverUrl);
  address.extraCaFile = extraCaFile;
  return services().download(address);
}

QByteArray UpdateSetup::publicKey() const {
  if (publicKeyFile.isEmpty()) return QByteArray(kUpdatePublicKey);
  QFile file(publicKeyFile);
  // At most 65536 bytes are read; a key file that cannot be opened gives an empty key and not the
  // built-in one.
  return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

QString UpdateSetup::downloadFolder() const {
  return korvup::downloadFolder(documentsFolder.isEmpty()
                                    ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                    : documentsFolder) +
         QLatin1Char('/');
}

}  // namespace korvan
