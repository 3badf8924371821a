#include "update_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace korvup {

namespace {

// Versions as decimal digit strings of any length: leading zeros do not
// count, longer is greater, and no number is too large to compare.
int compareVersions(QString a, QString b) {
  while (a.size() > 1 && a.startsWith(QLatin1Char('0'))) a.remove(0, 1);
  while (b.size() > 1 && b.startsWith(QLatin1Char('0'))) b.remove(0, 1);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

}  // namespace

QString downloadFolder(const QString& documents) { return QDir(documents).filePath(QStringLiteral("Temp")); }

std::optional<UpdateFolder> newestUpdateFolder(const QString& documents) {
  static const QRegularExpression kName(QStringLiteral("^KorvanV([0-9]+)$"));
  const QDir folder(downloadFolder(documents));
  std::optional<UpdateFolder> newest;
  QString newestVersion;
  // Sorted by name, so that of two names for the same number ("362" and
  // "0362") the same one wins every time.
  const QFileInfoList entries = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
  for (const QFileInfo& entry : entries) {
    const QRegularExpressionMatch match = kName.match(entry.fileName());
    if (!match.hasMatch() || entry.isSymLink()) continue;
    const QString version = match.captured(1);
    if (newest && compareVersions(version, newestVersion) < 0) continue;
    newest = UpdateFolder{entry.absoluteFilePath(), entry.fileName()};
    newestVersion = version;
  }
  return newest;
}

}  // namespace korvup
