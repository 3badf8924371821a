#pragma once

// The download folder is the user's, shared with whatever else lies in it:
// the clean-up removes what the downloads of this run put there, and nothing
// else.

#include <QString>
#include <QStringList>

namespace korvan {

class DownloadTrail {
 public:
  // The download folder did not exist before this run made it.
  void madeFolder(const QString& downloadFolder);
  void addFile(const QString& path);
  void addFolder(const QString& path);
  // Removes what was added, and the download folder when this run made it
  // and nothing else is left in it. False when nothing had been added.
  bool removeAll();

 private:
  QStringList files_;
  QStringList folders_;
  QString madeFolder_;
};

}  // namespace korvan
