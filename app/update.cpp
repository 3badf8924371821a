/*
 * Drives the update window through a chain of background steps: the version check, then on a click
 * the package, its signature and the checked unpacking, then on another click the updater and, if
 * ticked, the new program. activity_ says which step runs; it gates the clicks and buttons, and
 * goes back to Idle on success as well as failure. The version text is handed from callback to
 * callback, so one download keeps to one version. Files are noted in trail_ before they are
 * written, which lets the clean-up catch a step that stopped halfway.
 */
#include "update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "errors.h"
#include "server_files.h"
#include "update_services.h"
#include "version.h"

namespace korvan {

namespace {

const QString kUpdaterFile = QStringLiteral("Korvup1");
const QString kAvailable = QStringLiteral("Update ist verfügbar");
const QString kCurrent = QStringLiteral("Programm ist aktuell");

}  // namespace

Update::Update(Context& context, Form& window, QString programFolder, UpdateSetup setup)
    : context_(context), window_(window), programFolder_(std::move(programFolder)), setup_(std::move(setup)) {
  window.onShow = [this] { FormShow(); };
  window.onHide = [this] { FormClose(); };
  window.add<Label>("Update_L_Verfuegbar", "           ---").setFontSize(14);
  window.add<Button>("Update_B_Download", "Download").onClick = [this] { Update_B_DownloadClick(); };
  window.add<Picture>("Update_I_Download", "update_open");
  window.add<Picture>("Update_I_DownloadOK", "update_done").setVisible(false);
  window.add<ProgressBar>("Update_PB_Download");
  Button& install = window.add<Button>("Update_B_Install", "Installieren");
  install.onClick = [this] { Update_B_InstallClick(); };
  // Matches downloadedVersion_, which is still empty; Download is left enabled to match
  // downloadOffered_.
  install.setEnabled(false);
  window.add<Picture>("Update_I_Install", "update_open");
  window.add<Picture>("Update_I_InstallOK", "update_done").setVisible(false);
  window.add<CheckBox>("Update_CB_ProgStart", "Programm starten");
  window.add<Button>("Button1", "Fertig").onClick = [this] { Button1Click(); };
}

Update::~Update() {
  // Both may still be working with the downloaded files, so they have to end before the clean-up
  // below.
  worker_.wait();
  updater_.waitForEnd();
  // A clean-up that had to wait for them is done now, before the program ends.
  if (cleanUpWhenIdle_) removeDownload();
}

// One transfer object serves the version, package and signature requests and is made on first use.
// If newDownload throws, transfer_ stays empty and the next call tries again; after FormClose has
// dropped it, a new one is made the same way.
update::Download& Update::transfer() {
  if (!transfer_) {
    transfer_ = setup_.newDownload();
    transfer_->setProgress([this](qint64 received, qint64 total) {
      ProgressBar& bar = window_.progressBar("Update_PB_Download");
      if (total > 0 && bar.maximum() != total) bar.setMaximum(total);
      bar.setPosition(received);
    });
  }
  return *transfer_;
}

bool Update::busy() const { return activity_ != UpdateActivity::Idle || automaticCheckPending_; }

void Update::enter(UpdateActivity next) {
  Q_ASSERT(allowedTransition(activity_, next));
  activity_ = next;
  if (next == UpdateActivity::Idle) window_.progressBar("Update_PB_Download").setPosition(0);
  applyButtonStates();
}

void Update::applyButtonStates() {
  const bool idle = activity_ == UpdateActivity::Idle;
  window_.button("Update_B_Download").setEnabled(downloadOffered_ && idle);
  window_.button("Update_B_Install").setEnabled(installOffered() && idle);
}

void Update::refuse(const QString& message) { context_.ui().message(message); }

void Update::automaticCheck() {
  if (automaticCheckPending_) return;
  // Set before the delay, so that busy() covers the waiting time and a second call starts no
  // second check. Each way out below has to clear it, or busy() would stay true.
  automaticCheckPending_ = true;
  QTimer::singleShot(setup_.automaticCheckDelayMs, [this] {
    // A failure of the automatic check shows nothing.
    try {
      automaticTransfer_ = setup_.newDownload();
    } catch (const CalcError&) {
      automaticCheckPending_ = false;
      return;
    }
    automaticTransfer_->getText(
        update::versionFilePath(), update::versionFileLimits(), [this](const update::TransferResult& result) {
          automaticCheckPending_ = false;
          const auto number = update::versionNumber(update::printable(result.body));
          const bool newer =
              result.outcome == update::TransferResult::Outcome::Done && number && *number > kVersionNumber;
          // The number found here is not handed over: showing leads to FormShow, which asks the
          // server again.
          if (newer) window_.show();
        });
  });
}

void Update::FormShow() {
  // While the window works, a showing keeps the last check's result.
  if (activity_ != UpdateActivity::Idle) return;
  downloadOrdner_ = setup_.downloadFolder();
  programmOrdner_ = QDir(programFolder_).absolutePath() + QLatin1Char('/');
  // Fetched before enter, because newDownload can throw a CalcError and the activity must still be
  // Idle then.
  update::Download& download = transfer();
  enter(UpdateActivity::CheckingVersion);
  download.getText(
      update::versionFilePath(), update::versionFileLimits(),
      [this](const update::TransferResult& result) { context_.runner().run([&] { versionArrived(result); }); });
}

void Update::versionArrived(const update::TransferResult& result) {
  // Whatever the check brings, nothing is offered that the server did not
  // confirm just now.
  downloadOffered_ = false;
  // Back to Idle before the throws below, so a failed check leaves the window usable, with
  // Download disabled.
  enter(UpdateActivity::Idle);
  if (result.outcome != update::TransferResult::Outcome::Done) throw CalcError(result.message);
  const QString text = update::printable(result.body);
  versionaufServer_ = text;
  const auto number = update::versionNumber(text);
  if (!number) throw ConversionError::notAnInteger(text);
  const bool newer = *number > kVersionNumber;
  window_.label("Update_L_Verfuegbar").setCaption(newer ? kAvailable : kCurrent);
  downloadOffered_ = newer;
  window_.checkBox("Update_CB_ProgStart").setEnabled(newer);
  // enter ran while downloadOffered_ was still false, so the buttons have to be set again. An
  // equal or older server number leaves Download disabled.
  applyButtonStates();
}

void Update::Update_B_DownloadClick() {
  // downloadOffered_ starts out true, so when FormShow could not even start a check, the empty
  // version text is what stops the click.
  if (busy() || !downloadOffered_ || !update::versionNumber(versionaufServer_)) return;
  const QString version = versionaufServer_;
  if (!QFileInfo(downloadOrdner_).isDir()) {
    if (!QDir().mkpath(downloadOrdner_)) {
      refuse(QStringLiteral("Der Download-Ordner ") + QDir::toNativeSeparators(downloadOrdner_) +
             QStringLiteral(" kann nicht angelegt werden."));
      return;
    }
    // Noted only when made here, so the clean-up leaves a folder that was there before.
    trail_.madeFolder(downloadOrdner_);
  }
  const update::PackageFiles files = update::packageFiles(downloadOrdner_, version);
  update::Download& download = transfer();
  trail_.addFile(files.partial);
  enter(UpdateActivity::Downloading);
  download.getFile(update::packagePath(version), files.partial, update::packageLimits(),
                   [this, version](const update::TransferResult& result) {
                     context_.runner().run([&] { packageArrived(version, result); });
                   });
}

void Update::packageArrived(const QString& version, const update::TransferResult& result) {
  if (result.outcome != update::TransferResult::Outcome::Done) {
    enter(UpdateActivity::Idle);
    refuse(result.message);
    return;
  }
  transfer().getText(update::signaturePath(version), update::signatureLimits(),
                     [this, version](const update::TransferResult& signature) {
                       context_.runner().run([&] { signatureArrived(version, signature); });
                     });
}

void Update::signatureArrived(const QString& version, const update::TransferResult& result) {
  const update::PackageFiles files = update::packageFiles(downloadOrdner_, version);
  if (result.outcome != update::TransferResult::Outcome::Done) {
    QFile::remove(files.partial);
    enter(UpdateActivity::Idle);
    refuse(update::missingSignatureRefusal(files.packageName, result));
    return;
  }
  // The windows stay responsive meanwhile, and the buttons stay disabled.
  update::Services& services = setup_.services();
  // The final file and folder are noted before the worker can create them, so a failed unpacking
  // is cleaned up as well.
  trail_.addFile(files.package);
  trail_.addFolder(files.folder);
  enter(UpdateActivity::Unpacking);
  worker_.start(services, setup_.publicKey(), result.body, files, [this, version](const update::PackageCheck& check) {
    context_.runner().run([&] { packageChecked(version, check); });
  });
}

void Update::packageChecked(const QString& version, const update::PackageCheck& check) {
  enter(UpdateActivity::Idle);
  // The window was closed meanwhile: even a good package is thrown away, and a bad one is not
  // reported.
  if (cleanUpWhenIdle_) {
    cleanUpWhenIdle_ = false;
    removeDownload();
    return;
  }
  if (!check.ok) {
    refuse(check.message);
    return;
  }
  // This alone makes installOffered() true; the call at the end then enables Install, since enter
  // ran before it was set.
  downloadedVersion_ = version;
  window_.picture("Update_I_Download").setVisible(false);
  window_.picture("Update_I_DownloadOK").setVisible(true);
  applyButtonStates();
}

void Update::Update_B_InstallClick() {
  if (busy() || !installOffered()) return;
  const QString program = programmOrdner_ + kUpdaterFile;
  if (const auto obstacle = startObstacle(program)) {
    refuse(QStringLiteral("Fehler Updater: ") + *obstacle);
    return;
  }
  QStringList arguments;
  if (!setup_.documentsFolder.isEmpty()) arguments << QStringLiteral("--documents") << setup_.documentsFolder;
  enter(UpdateActivity::Installing);
  UpdaterRun::Handlers handlers;
  handlers.failedToStart = [this](const QString& reason) {
    context_.runner().run([&] {
      enter(UpdateActivity::Idle);
      refuse(QStringLiteral("Fehler Updater: ") + reason);
    });
  };
  handlers.ended = [this](int exitCode, bool crashed) {
    context_.runner().run([&] { updaterEnded(exitCode, crashed); });
  };
  updater_.start(program, arguments, programmOrdner_, std::move(handlers));
}

void Update::updaterEnded(int exitCode, bool crashed) {
  enter(UpdateActivity::Idle);
  // A crash counts as failure whatever the exit code: code 0 with crashed true ends in the message
  // with status -1, unless the updater left a report, which goes first.
  const bool done = !crashed && exitCode == 0;
  if (done) {
    window_.picture("Update_I_Install").setVisible(false);
    window_.picture("Update_I_InstallOK").setVisible(true);
  }
  if (cleanUpWhenIdle_) {
    cleanUpWhenIdle_ = false;
    removeDownload();
  }
  if (!done) {
    const QString report = updater_.report();
    refuse(
        QStringLiteral("Fehler Updater: ") +
        (report.isEmpty() ? QStringLiteral("Korvup1 endete mit dem Status %1.").arg(crashed ? -1 : exitCode) : report));
    return;
  }
  if (window_.checkBox("Update_CB_ProgStart").checked()) Timer1Timer();
}

void Update::Timer1Timer() {
  const QString program = programmOrdner_ + update::packageFiles(downloadOrdner_, downloadedVersion_).programFile;
  // Either failure keeps this program running and the download in place. startDetached is tried
  // only when startObstacle found nothing.
  std::optional<QString> failure = startObstacle(program);
  if (!failure) failure = startDetached(program, programmOrdner_);
  if (failure) {
    refuse(QStringLiteral("Fehler Start: ") + *failure);
    return;
  }
  // The new version owns the program folder now; this one ends at once,
  // without its closing steps, and leaves nothing behind in Temp.
  removeDownload();
  context_.ui().endProgram();
}

void Update::Button1Click() { window_.hide(); }

// What hiding does depends on the activity: unpacking and installing only set cleanUpWhenIdle_, a
// version check or download is cut off, and an idle window is cleaned at once.
void Update::FormClose() {
  // Nothing is removed under the updater's or the unpacking's feet.
  if (activity_ == UpdateActivity::Unpacking || activity_ == UpdateActivity::Installing) {
    cleanUpWhenIdle_ = true;
    return;
  }
  if (activity_ != UpdateActivity::Idle) {
    // The running transfer ends quietly; a part file goes with the download.
    transfer_.reset();
    enter(UpdateActivity::Idle);
  }
  removeDownload();
}

void Update::removeDownload() {
  // removeAll has to come first, since it deletes the files even when no version was unpacked.
  // After a failed package only the files go; the pictures still show their starting state and
  // stay.
  if (!trail_.removeAll() || downloadedVersion_.isEmpty()) return;
  // What the marks said is gone: the next installation needs a new download.
  downloadedVersion_.clear();
  window_.picture("Update_I_Download").setVisible(true);
  window_.picture("Update_I_DownloadOK").setVisible(false);
  applyButtonStates();
}

}  // namespace korvan
