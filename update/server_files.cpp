/*
 * Builds the server paths of a version's package and signature and sets how much each download may
 * bring and how long it may take. packagePath() inserts the version text as it stands, so
 * versionNumber() is the test for that text beforehand.
 */
#include "server_files.h"

namespace korvan::update {

QString versionFilePath() { return QStringLiteral("/Uploads/Version_Korvan.txt"); }

QString packagePath(const QString& version) {
  return QStringLiteral("/Uploads/KorvanV") + version + QStringLiteral(".zip");
}

QString signaturePath(const QString& version) { return packagePath(version) + QStringLiteral(".sig"); }

TransferLimits versionFileLimits() {
  TransferLimits limits;
  limits.maxBytes = 64;
  limits.overallTimeoutMs = 30000;
  return limits;
}

// Sets no overall timeout; only the default stall window ends a package transfer that hangs.
TransferLimits packageLimits() {
  TransferLimits limits;
  limits.maxBytes = qint64(256) << 20;
  return limits;
}

TransferLimits signatureLimits() {
  TransferLimits limits;
  // Room for a wrong length to be reported as such.
  limits.maxBytes = 4096;
  limits.overallTimeoutMs = 30000;
  return limits;
}

std::optional<int> versionNumber(const QString& text) {
  // Nine digits reach at most 999999999, which fits an int, so toInt() below cannot overflow.
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

QString printable(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  for (QChar& c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) c = QChar(0xFFFD);
  return text;
}

}  // namespace korvan::update
