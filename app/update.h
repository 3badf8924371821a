#pragma once

// The update window (Form9): asks the update server for the newest version,
// downloads and checks its package, unpacks it for the updater Korvup1,
// starts the updater and, when asked to, the new version.
//
// Every transfer runs in the background; the window's buttons are disabled
// while one runs. A package is unpacked only when its signature verifies
// against the release key, and only into a folder of its own.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "context.h"
#include "model.h"

class QProcess;

namespace korvan {

namespace update {
class Download;
class Services;
struct TransferResult;
}  // namespace update

// Where the update comes from and goes to; empty texts take the built-in
// values (the server and key of the build, the user's documents folder).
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
};

class Update {
 public:
  Update(Context& context, Form& window, QString programFolder, UpdateSetup setup);
  ~Update();
  Update(const Update&) = delete;
  Update& operator=(const Update&) = delete;

  // The main window's check at start-up: shows the window when the server
  // offers a newer version; a failure shows nothing.
  void automaticCheck();
  // A transfer, an unpacking, the updater or a pending automatic check runs.
  bool busy() const;

  const QString& versionOnServer() const { return versionaufServer_; }
  const QString& downloadFolder() const { return downloadOrdner_; }

  void FormShow();
  void Update_B_DownloadClick();
  void Update_B_InstallClick();
  // Starts the new version once the updater has ended well.
  void Timer1Timer();
  void Button1Click();
  void FormClose();

  // The German text for a failed start, by the start result's code.
  static QString ShellExecuteErrorMessage(int code);

 private:
  struct Paths {
    QString package;
    QString partial;
    QString folder;
    QString programFile;
    QString packageName;
  };
  struct PackageCheck {
    bool ok = false;
    QString message;
    QString version;
  };
  Paths pathsFor(const QString& version) const;
  // Runs on a worker thread: signature, then the unpacking into the
  // version's own folder; what is refused is removed again.
  static PackageCheck checkAndUnpack(update::Services& services, const QByteArray& publicKey,
                                     const QByteArray& signature, const Paths& paths, const QString& version);
  void packageChecked(const PackageCheck& check);
  // The update module's work; a CalcError when it cannot be loaded.
  update::Services& services() const;
  update::Download& transfer();
  update::Download* newDownload() const;
  void versionArrived(const update::TransferResult& result);
  void packageArrived(const QString& version, const update::TransferResult& result);
  void signatureArrived(const QString& version, const update::TransferResult& result);
  void updaterEnded(int exitCode, bool crashed);
  void removeDownload();
  // Buttons follow what is offered, and stay disabled while a transfer runs.
  void applyButtonStates();
  void setBusy(bool busy);
  void refuse(const QString& message);
  QByteArray publicKey() const;
  std::optional<int> startFailure(const QString& program) const;

  Context& context_;
  Form& window_;
  QString programFolder_;
  UpdateSetup setup_;
  std::unique_ptr<update::Download> transfer_;
  std::unique_ptr<update::Download> automaticTransfer_;
  QProcess* updater_ = nullptr;

  QString versionaufServer_;
  QString downloadOrdner_;
  QString programmOrdner_;
  // The version that was downloaded and unpacked, for the updater and the
  // start of the new program.
  QString downloadedVersion_;
  bool downloadOffered_ = true;
  bool installOffered_ = false;
  bool transferRunning_ = false;
  bool automaticCheckPending_ = false;
  bool checkingPackage_ = false;
  bool cleanUpWhenIdle_ = false;
  std::thread worker_;
  // Receives the worker's result; gone with the window's model.
  std::unique_ptr<QObject> workerContext_ = std::make_unique<QObject>();
  // Everything the downloads of this run created, removed by the clean-up.
  QStringList createdFiles_;
  QStringList createdFolders_;
  bool createdDownloadFolder_ = false;
};

}  // namespace korvan
