#include "update.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>

#include "errors.h"
#include "update_folder.h"
#include "update_server.h"
#include "update_services.h"
#include "version.h"

namespace korvan {

namespace {

const QString kVersionFile = QStringLiteral("/Uploads/Version_Korvan.txt");
const QString kUpdaterFile = QStringLiteral("Korvup1");
const QString kAvailable = QStringLiteral("Update ist verfügbar");
const QString kCurrent = QStringLiteral("Programm ist aktuell");

update::TransferLimits versionLimits() {
  update::TransferLimits limits;
  limits.maxBytes = 64;
  limits.overallTimeoutMs = 30000;
  return limits;
}

update::TransferLimits packageLimits() {
  update::TransferLimits limits;
  limits.maxBytes = qint64(256) << 20;
  return limits;
}

update::TransferLimits signatureLimits() {
  update::TransferLimits limits;
  // Room for a wrong length to be reported as such.
  limits.maxBytes = 4096;
  limits.overallTimeoutMs = 30000;
  return limits;
}

// A version text is the version's digits and nothing else; it names files,
// so nothing else may pass.
std::optional<int> versionNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

// What the server sent, fit to be shown in a message.
QString printable(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  for (QChar& c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QChar(0xFFFD);
  return text;
}

// The text for a start that the system refused, by the system's error:
// the table's text where the table has one, else the error's number.
QString startErrorText(int error) {
  switch (error) {
    case ENOENT:
      return Update::ShellExecuteErrorMessage(2);
    case ENOTDIR:
      return Update::ShellExecuteErrorMessage(3);
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return Update::ShellExecuteErrorMessage(5);
    case ENOMEM:
      return Update::ShellExecuteErrorMessage(8);
    case ENOEXEC:
      return Update::ShellExecuteErrorMessage(11);
    default:
      return QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. (") + QString::number(error) + QLatin1Char(')');
  }
}

// QProcess names the system's error only in its text.
int errnoOfStartFailure(const QString& errorText) {
  for (int error = 1; error < 200; ++error)
    if (errorText.endsWith(qt_error_string(error))) return error;
  return 0;
}

// A link in the folder's place goes alone: emptying it would empty whatever
// it points to.
void removeFolder(const QString& path) {
  if (QFileInfo(path).isSymLink())
    QFile::remove(path);
  else
    QDir(path).removeRecursively();
}

QString trimmedReport(const QByteArray& output) {
  const QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return lines.mid(0, 8).join(QStringLiteral("\r\n"));
}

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
  install.setEnabled(false);
  window.add<Picture>("Update_I_Install", "update_open");
  window.add<Picture>("Update_I_InstallOK", "update_done").setVisible(false);
  window.add<CheckBox>("Update_CB_ProgStart", "Programm starten");
  window.add<Button>("Button1", "Fertig").onClick = [this] { Button1Click(); };
}

Update::~Update() {
  if (worker_.joinable()) worker_.join();
  // Ending the program never cuts the updater short: a copy broken off
  // half-way would mix two versions.
  if (updater_ && updater_->state() != QProcess::NotRunning) updater_->waitForFinished(-1);
  // A clean-up that had to wait for them is done now, before the program ends.
  if (cleanUpWhenIdle_) removeDownload();
  delete updater_;
}

update::Services& Update::services() const {
  QString error;
  update::Services* services = setup_.loadServices ? setup_.loadServices(&error) : update::loadServices(&error);
  if (!services) throw CalcError(error);
  return *services;
}

update::Download* Update::newDownload() const {
  update::ServerAddress address;
  address.base = QUrl(setup_.serverUrl.isEmpty() ? QString::fromUtf8(kUpdateServerUrl) : setup_.serverUrl);
  address.extraCaFile = setup_.extraCaFile;
  return services().download(address).release();
}

update::Download& Update::transfer() {
  if (!transfer_) {
    transfer_.reset(newDownload());
    transfer_->setProgress([this](qint64 received, qint64 total) {
      ProgressBar& bar = window_.progressBar("Update_PB_Download");
      if (total > 0 && bar.maximum() != total) bar.setMaximum(total);
      bar.setPosition(received);
    });
  }
  return *transfer_;
}

bool Update::busy() const {
  return transferRunning_ || checkingPackage_ || automaticCheckPending_ ||
         (updater_ && updater_->state() != QProcess::NotRunning);
}

void Update::setBusy(bool busy) {
  transferRunning_ = busy;
  if (!busy) window_.progressBar("Update_PB_Download").setPosition(0);
  applyButtonStates();
}

void Update::applyButtonStates() {
  const bool updaterRunning = updater_ && updater_->state() != QProcess::NotRunning;
  const bool idle = !transferRunning_ && !updaterRunning;
  window_.button("Update_B_Download").setEnabled(downloadOffered_ && idle);
  window_.button("Update_B_Install").setEnabled(installOffered_ && idle);
}

void Update::refuse(const QString& message) { context_.ui().message(message); }

void Update::automaticCheck() {
  if (automaticCheckPending_) return;
  automaticCheckPending_ = true;
  QTimer::singleShot(setup_.automaticCheckDelayMs, [this] {
    // A failure of the automatic check shows nothing.
    try {
      automaticTransfer_.reset(newDownload());
    } catch (const CalcError&) {
      automaticCheckPending_ = false;
      return;
    }
    automaticTransfer_->getText(kVersionFile, versionLimits(), [this](const update::TransferResult& result) {
      automaticCheckPending_ = false;
      const auto number = versionNumber(printable(result.body));
      const bool newer = result.outcome == update::TransferResult::Outcome::Done && number && *number > kVersionNumber;
      if (newer) window_.show();
    });
  });
}

void Update::FormShow() {
  if (transferRunning_) return;
  // The updater finds the download by the same rule.
  downloadOrdner_ = korvup::downloadFolder(setup_.documentsFolder.isEmpty()
                                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                               : setup_.documentsFolder) +
                    QLatin1Char('/');
  programmOrdner_ = QDir(programFolder_).absolutePath() + QLatin1Char('/');
  update::Download& download = transfer();
  setBusy(true);
  download.getText(kVersionFile, versionLimits(), [this](const update::TransferResult& result) {
    context_.runner().run([&] { versionArrived(result); });
  });
}

void Update::versionArrived(const update::TransferResult& result) {
  // Whatever the check brings, nothing is offered that the server did not
  // confirm just now.
  downloadOffered_ = false;
  setBusy(false);
  if (result.outcome != update::TransferResult::Outcome::Done) throw CalcError(result.message);
  const QString text = printable(result.body);
  versionaufServer_ = text;
  const auto number = versionNumber(text);
  if (!number) throw ConversionError::notAnInteger(text);
  const bool newer = *number > kVersionNumber;
  window_.label("Update_L_Verfuegbar").setCaption(newer ? kAvailable : kCurrent);
  downloadOffered_ = newer;
  window_.checkBox("Update_CB_ProgStart").setEnabled(newer);
  applyButtonStates();
}

Update::Paths Update::pathsFor(const QString& version) const {
  const QString name = QStringLiteral("KorvanV") + version;
  Paths paths;
  paths.package = downloadOrdner_ + name + QStringLiteral(".zip");
  paths.partial = paths.package + QStringLiteral(".part");
  paths.folder = downloadOrdner_ + name;
  paths.programFile = name;
  paths.packageName = name + QStringLiteral(".zip");
  return paths;
}

void Update::Update_B_DownloadClick() {
  if (busy() || !downloadOffered_ || !versionNumber(versionaufServer_)) return;
  const QString version = versionaufServer_;
  if (!QFileInfo(downloadOrdner_).isDir()) {
    if (!QDir().mkpath(downloadOrdner_)) {
      refuse(QStringLiteral("Der Download-Ordner ") + QDir::toNativeSeparators(downloadOrdner_) +
             QStringLiteral(" kann nicht angelegt werden."));
      return;
    }
    createdDownloadFolder_ = true;
  }
  const Paths paths = pathsFor(version);
  update::Download& download = transfer();
  createdFiles_ << paths.partial;
  setBusy(true);
  download.getFile(QStringLiteral("/Uploads/KorvanV") + version + QStringLiteral(".zip"), paths.partial,
                   packageLimits(), [this, version](const update::TransferResult& result) {
                     context_.runner().run([&] { packageArrived(version, result); });
                   });
}

void Update::packageArrived(const QString& version, const update::TransferResult& result) {
  if (result.outcome != update::TransferResult::Outcome::Done) {
    setBusy(false);
    refuse(result.message);
    return;
  }
  transfer().getText(QStringLiteral("/Uploads/KorvanV") + version + QStringLiteral(".zip.sig"), signatureLimits(),
                     [this, version](const update::TransferResult& signature) {
                       context_.runner().run([&] { signatureArrived(version, signature); });
                     });
}

void Update::signatureArrived(const QString& version, const update::TransferResult& result) {
  const Paths paths = pathsFor(version);
  const QString& packageName = paths.packageName;
  if (result.outcome != update::TransferResult::Outcome::Done) {
    QFile::remove(paths.partial);
    setBusy(false);
    refuse(result.outcome == update::TransferResult::Outcome::HttpError
               ? QStringLiteral("Die Signatur des Update-Pakets ") + packageName +
                     QStringLiteral(" fehlt auf dem Server (") + result.message +
                     QStringLiteral("). Das Paket wird nicht installiert.")
               : QStringLiteral("Die Signatur des Update-Pakets ") + packageName +
                     QStringLiteral(" konnte nicht geladen werden: ") + result.message);
    return;
  }
  // Checking and unpacking up to a gibibyte takes seconds: the windows stay
  // responsive meanwhile, and the buttons stay disabled.
  update::Services& services = this->services();
  createdFiles_ << paths.package;
  createdFolders_ << paths.folder;
  checkingPackage_ = true;
  worker_ = std::thread(
      [this, &services, paths, version, key = publicKey(), signature = result.body, context = workerContext_.get()] {
        const PackageCheck check = checkAndUnpack(services, key, signature, paths, version);
        QMetaObject::invokeMethod(
            context,
            [this, check] {
              worker_.join();
              checkingPackage_ = false;
              context_.runner().run([&] { packageChecked(check); });
            },
            Qt::QueuedConnection);
      });
}

Update::PackageCheck Update::checkAndUnpack(update::Services& services, const QByteArray& publicKey,
                                            const QByteArray& signature, const Paths& paths, const QString& version) {
  const QString& packageName = paths.packageName;
  const auto refused = [&](const QString& message) {
    QFile::remove(paths.partial);
    QFile::remove(paths.package);
    return PackageCheck{false, message, version};
  };
  QFile package(paths.partial);
  const qint64 size = package.open(QIODevice::ReadOnly) ? package.size() : -1;
  const uchar* bytes = size > 0 ? package.map(0, size) : nullptr;
  if (size < 0 || (size > 0 && !bytes))
    return refused(QStringLiteral("Das Update-Paket ") + QDir::toNativeSeparators(paths.partial) +
                   QStringLiteral(" kann nicht gelesen werden."));
  const update::SignatureCheck check =
      services.verify(publicKey, QByteArrayView(reinterpret_cast<const char*>(bytes), size), signature);
  package.close();
  switch (check) {
    case update::SignatureCheck::Valid:
      break;
    case update::SignatureCheck::BadKey:
      return refused(QStringLiteral("Der Schlüssel zur Prüfung der Update-Pakete ist unbrauchbar. Das Paket ") +
                     packageName + QStringLiteral(" wird nicht installiert."));
    case update::SignatureCheck::BadLength:
      return refused(QStringLiteral("Die Signatur des Update-Pakets ") + packageName +
                     QStringLiteral(" ist ungültig: sie ist nicht 64 Bytes lang. Das Paket wird nicht installiert."));
    case update::SignatureCheck::Invalid:
      return refused(QStringLiteral("Das Update-Paket ") + packageName +
                     QStringLiteral(" ist nicht echt: seine Signatur passt nicht zum Schlüssel des Programms. Das "
                                    "Paket wird nicht installiert."));
  }
  QFile::remove(paths.package);
  if (!QFile::rename(paths.partial, paths.package))
    return refused(QStringLiteral("Das Update-Paket kann nicht als ") + QDir::toNativeSeparators(paths.package) +
                   QStringLiteral(" gespeichert werden."));
  // A folder of this name left by an earlier download would mix two packages.
  removeFolder(paths.folder);
  const update::UnpackResult unpacked = services.unpack(paths.package, paths.folder);
  if (!unpacked.ok) return refused(unpacked.message);
  // The package must be the version the server named, not another signed one.
  if (!unpacked.files.contains(paths.programFile)) {
    removeFolder(paths.folder);
    return refused(QStringLiteral("Das Update-Paket ") + packageName + QStringLiteral(" enthält die Programmdatei ") +
                   paths.programFile + QStringLiteral(" nicht. Das Paket wird nicht installiert."));
  }
  return PackageCheck{true, {}, version};
}

void Update::packageChecked(const PackageCheck& check) {
  setBusy(false);
  if (cleanUpWhenIdle_) {
    cleanUpWhenIdle_ = false;
    removeDownload();
    return;
  }
  if (!check.ok) {
    refuse(check.message);
    return;
  }
  downloadedVersion_ = check.version;
  window_.picture("Update_I_Download").setVisible(false);
  window_.picture("Update_I_DownloadOK").setVisible(true);
  installOffered_ = true;
  applyButtonStates();
}

std::optional<int> Update::startFailure(const QString& program) const {
  const QFileInfo file(program);
  if (!QFileInfo(file.absolutePath()).isDir()) return 3;
  if (!file.exists() || file.isDir()) return 2;
  if (!file.isExecutable()) return 5;
  return std::nullopt;
}

void Update::Update_B_InstallClick() {
  if (busy() || !installOffered_) return;
  const QString program = programmOrdner_ + kUpdaterFile;
  if (const auto code = startFailure(program)) {
    refuse(QStringLiteral("Fehler Updater: ") + ShellExecuteErrorMessage(*code));
    return;
  }
  delete updater_;
  updater_ = new QProcess;
  updater_->setProgram(program);
  if (!setup_.documentsFolder.isEmpty())
    updater_->setArguments({QStringLiteral("--documents"), setup_.documentsFolder});
  updater_->setWorkingDirectory(programmOrdner_);
  QObject::connect(updater_, &QProcess::errorOccurred, updater_, [this](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    context_.runner().run([this] {
      applyButtonStates();
      refuse(QStringLiteral("Fehler Updater: ") + startErrorText(errnoOfStartFailure(updater_->errorString())));
    });
  });
  QObject::connect(updater_, &QProcess::finished, updater_, [this](int exitCode, QProcess::ExitStatus status) {
    context_.runner().run([&] { updaterEnded(exitCode, status == QProcess::CrashExit); });
  });
  updater_->start();
  applyButtonStates();
}

void Update::updaterEnded(int exitCode, bool crashed) {
  applyButtonStates();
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
    const QString report = trimmedReport(updater_->readAllStandardError());
    refuse(
        QStringLiteral("Fehler Updater: ") +
        (report.isEmpty() ? QStringLiteral("Korvup1 endete mit dem Status %1.").arg(crashed ? -1 : exitCode) : report));
    return;
  }
  if (window_.checkBox("Update_CB_ProgStart").checked()) Timer1Timer();
}

void Update::Timer1Timer() {
  const QString program = programmOrdner_ + pathsFor(downloadedVersion_).programFile;
  if (const auto code = startFailure(program)) {
    refuse(QStringLiteral("Fehler Start: ") + ShellExecuteErrorMessage(*code));
    return;
  }
  QProcess starter;
  starter.setProgram(program);
  starter.setWorkingDirectory(programmOrdner_);
  if (!starter.startDetached()) {
    refuse(QStringLiteral("Fehler Start: ") + startErrorText(errnoOfStartFailure(starter.errorString())));
    return;
  }
  // The new version owns the program folder now; this one ends at once,
  // without its closing steps, and leaves nothing behind in Temp.
  removeDownload();
  context_.ui().endProgram();
}

void Update::Button1Click() { window_.hide(); }

void Update::FormClose() {
  // Nothing is removed under the updater's or the unpacking's feet.
  if ((updater_ && updater_->state() != QProcess::NotRunning) || checkingPackage_) {
    cleanUpWhenIdle_ = true;
    return;
  }
  if (transferRunning_) {
    // The running download ends quietly; its part file goes with it.
    transfer_.reset();
    setBusy(false);
  }
  removeDownload();
}

void Update::removeDownload() {
  const bool hadDownload = !createdFolders_.isEmpty() || !createdFiles_.isEmpty();
  for (const QString& file : std::as_const(createdFiles_)) QFile::remove(file);
  for (const QString& folder : std::as_const(createdFolders_)) removeFolder(folder);
  createdFiles_.clear();
  createdFolders_.clear();
  if (createdDownloadFolder_ && QDir(downloadOrdner_).isEmpty()) {
    QDir().rmdir(downloadOrdner_);
    createdDownloadFolder_ = false;
  }
  if (!hadDownload || downloadedVersion_.isEmpty()) return;
  // What the marks said is gone: the next installation needs a new download.
  downloadedVersion_.clear();
  installOffered_ = false;
  window_.picture("Update_I_Download").setVisible(true);
  window_.picture("Update_I_DownloadOK").setVisible(false);
  applyButtonStates();
}

QByteArray Update::publicKey() const {
  if (setup_.publicKeyFile.isEmpty()) return QByteArray(kUpdatePublicKey);
  QFile file(setup_.publicKeyFile);
  return file.open(QIODevice::ReadOnly) ? file.read(64 * 1024) : QByteArray();
}

QString Update::ShellExecuteErrorMessage(int code) {
  switch (code) {
    case 0:
      return QStringLiteral("Zuwenig Speicher, ausführbare Datei war zerstört, Relokationswerte waren ungültig");
    case 2:
      return QStringLiteral("Datei wurde nicht gefunden.");
    case 3:
      return QStringLiteral("Verzeichnis wurde nicht gefunden.");
    case 5:
      return QStringLiteral(
          "Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine gesperrte Datei "
          "im Netz.");
    case 6:
      return QStringLiteral("Bibliothek forderte separate Datensegmente für jede Task an.");
    case 8:
      return QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten.");
    case 10:
      return QStringLiteral("Falsche Windows-Version.");
    case 11:
      return QStringLiteral(
          "Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.");
    case 12:
      return QStringLiteral("Anwendung für ein anderes Betriebssystem.");
    case 13:
      return QStringLiteral("Anwendung für MS-DOS 4.0.");
    case 14:
      return QStringLiteral("Typ der ausführbaren Datei unbekannt.");
    case 15:
      return QStringLiteral("Versuch, eine Real-Mode-Anwendung (für eine frühere Windows-Version) zu laden.");
    case 16:
      return QStringLiteral(
          "Versuch, eine zweite Instanz einer ausführbaren Datei mit mehreren Datensegmenten die nicht als nur "
          "lesbar gekennzeichnet waren, zu laden.");
    case 19:
      return QStringLiteral(
          "Versuch, eine komprimierte ausführbare Datei zu laden.\r\nDie Datei muß dekomprimiert werden, bevor sie "
          "geladen werden kann.");
    case 20:
      return QStringLiteral(
          "Ungültige dynamische Linkbibliothek (DLL).\r\nEine der DLLs, die benötigt wurde, um die Anwendung "
          "auszuführen, war beschädigt.");
    default:
      return QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. (") + QString::number(code) + QLatin1Char(')');
  }
}

}  // namespace korvan
