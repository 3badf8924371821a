#pragma once

// The update window (Form9): asks the update server for the newest version,
// downloads and checks its package, unpacks it for the updater Korvup1,
// starts the updater and, when asked to, the new version.
//
// Every transfer runs in the background; the window's buttons are disabled
// while one runs. A package is unpacked only when its signature verifies
// against the release key, and only into a folder of its own.

#include <QString>
#include <memory>

#include "context.h"
#include "model.h"
#include "package_check.h"
#include "update_clean_up.h"
#include "update_setup.h"
#include "update_start.h"
#include "update_state.h"

namespace korvan {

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

 private:
  update::Download& transfer();
  void versionArrived(const update::TransferResult& result);
  void packageArrived(const QString& version, const update::TransferResult& result);
  void signatureArrived(const QString& version, const update::TransferResult& result);
  void packageChecked(const QString& version, const update::PackageCheck& check);
  void updaterEnded(int exitCode, bool crashed);
  void removeDownload();
  // Every change of the activity goes through here, checked against the
  // allowed steps.
  void enter(UpdateActivity next);
  // A download was unpacked and is ready for the updater.
  bool installOffered() const { return !downloadedVersion_.isEmpty(); }
  // Buttons follow what is offered, and stay disabled while the window works.
  void applyButtonStates();
  void refuse(const QString& message);

  Context& context_;
  Form& window_;
  QString programFolder_;
  UpdateSetup setup_;
  std::unique_ptr<update::Download> transfer_;
  std::unique_ptr<update::Download> automaticTransfer_;
  UpdaterRun updater_;

  QString versionaufServer_;
  QString downloadOrdner_;
  QString programmOrdner_;
  // The version that was downloaded and unpacked, for the updater and the
  // start of the new program.
  QString downloadedVersion_;
  UpdateActivity activity_ = UpdateActivity::Idle;
  // The form's Download button is enabled until a check says otherwise.
  bool downloadOffered_ = true;
  // The main window's check at start-up, apart from the window's own work.
  bool automaticCheckPending_ = false;
  // The window was closed while the unpacking or the updater ran.
  bool cleanUpWhenIdle_ = false;
  update::PackageCheckThread worker_;
  // Everything the downloads of this run created, removed by the clean-up.
  DownloadTrail trail_;
};

}  // namespace korvan
