#pragma once

// Where the update comes from and goes to.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace korvan {

namespace update {
class Download;
class Services;
}  // namespace update

// Empty texts take the built-in values (the server and key of the build,
// the user's documents folder).
struct UpdateSetup {
  QString serverUrl;
  // PEM certificates trusted in addition to the system's.
  QString extraCaFile;
  // PEM Ed25519 public key used instead of the built-in one.
  QString publicKeyFile;
  QString documentsFolder;
  // The automatic check waits this long after the main window's showing,
  // so that it never delays the first paint.
  int automaticCheckDelayMs = 0;
  // Where the network, signature and archive work comes from; empty: the
  // update module (unit tests put an offline stand-in here).
  std::function<update::Services*(QString* error)> loadServices;

  // The update module's work; a CalcError when it cannot be loaded.
  update::Services& services() const;
  // A transfer from the update server.
  std::unique_ptr<update::Download> newDownload() const;
  // The key that packages must be signed with, as PEM text.
  QByteArray publicKey() const;
  // The download folder with a trailing '/', by the updater's own rule.
  QString downloadFolder() const;
};

}  // namespace korvan
