#pragma once

// The places that the entries of one archive take, so that no two entries
// land on the same file or folder, not even on a file system that ignores
// case.

#include <QHash>
#include <QString>
#include <optional>

namespace korvan::update {

class EntryNameSet {
 public:
  // Takes a name that passed entryNameProblem ("a/b" a file, "a/b/" a
  // folder) together with the folders it lies in. Nothing when it fits
  // beside the names taken before; otherwise the German reason, worded like
  // entryNameProblem's.
  std::optional<QString> add(const QString& entryName);

 private:
  struct Place {
    QString spelling;
    bool folder = false;
    bool namedByEntry = false;  // not only a folder that entries lie in
  };
  std::optional<QString> take(const QString& path, bool folder, bool namedByEntry);

  QHash<QString, Place> placeByFoldedPath_;
};

}  // namespace korvan::update
