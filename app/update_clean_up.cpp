/*
 * Remembers what the downloads created and deletes it on request: files first, then folders, then
 * the download folder itself.
 */
#include "update_clean_up.h"

#include <QDir>
#include <QFile>

#include "package_check.h"

namespace korvan {

void DownloadTrail::madeFolder(const QString& downloadFolder) { madeFolder_ = downloadFolder; }

void DownloadTrail::addFile(const QString& path) { files_ << path; }

void DownloadTrail::addFolder(const QString& path) { folders_ << path; }

bool DownloadTrail::removeAll() {
  const bool hadDownload = !folders_.isEmpty() || !files_.isEmpty();
  for (const QString& file : std::as_const(files_)) QFile::remove(file);
  for (const QString& folder : std::as_const(folders_)) update::removeFolder(folder);
  files_.clear();
  folders_.clear();
  // Checked last, once its contents are gone; with other files left, madeFolder_ stays set for a
  // later try.
  if (!madeFolder_.isEmpty() && QDir(madeFolder_).isEmpty()) {
    QDir().rmdir(madeFolder_);
    madeFolder_.clear();
  }
  return hadDownload;
}

}  // namespace korvan
