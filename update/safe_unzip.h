#pragma once

// Unpacking a downloaded package without trusting it: every entry is checked
// before anything is written, and nothing lands outside the target folder.

#include <QString>
#include <QStringList>

namespace korvan::update {

struct UnpackLimits {
  qint64 maxEntryBytes = qint64(256) << 20;
  qint64 maxTotalBytes = qint64(1) << 30;
  int maxEntries = 10000;
};

struct UnpackResult {
  bool ok = false;
  // On a refusal: a German sentence naming the archive entry and the reason.
  QString message;
  // The regular files written, relative to the target folder ('/' separated).
  QStringList files;
};

// Unpacks every entry of the archive into targetFolder, which must not exist
// yet and is created (its parent must exist). On any refusal or failure the
// target folder is removed again, so either the whole archive is there or
// nothing is.
UnpackResult unpackArchive(const QString& archivePath, const QString& targetFolder, const UnpackLimits& limits = {});

}  // namespace korvan::update
