#pragma once

// The updater's own folder inside the program folder for one update: made
// fresh under a name no update can hold, it takes the new files under
// numbers and keeps the old ones (hard links) until every new file is in
// place. A journal in it lets the next run put the old files back should
// the updater be killed while renaming.

#include <sys/types.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korvup {

// Names starting so belong to the updater; an update may not hold them.
inline constexpr char kReservedPrefix[] = ".Korvup1-";

struct StagedEntry {
  QString relativePath;  // in the program folder, '/' separated
  bool hadOld = false;   // an old file (or link) of that name was there
};

class Staging {
 public:
  // Makes the folder; nothing, with errno set, when the program folder
  // takes no new folder.
  static std::optional<Staging> create(const QString& programFolder);

  const QString& path() const { return path_; }
  QString newFile(size_t index) const;
  QString oldFile(size_t index) const;

  // Copies source to the new file of that index, synced to the disk, with
  // that mode. Returns the German reason of a failure, else nothing.
  std::optional<QString> stage(size_t index, const QString& source, mode_t mode) const;
  // Keeps the present file (or link) as the old file of that index.
  std::optional<QString> keepOld(size_t index, const QString& target) const;
  // Writes the journal: the entries and the folders made for them, synced,
  // then the mark that renaming begins.
  std::optional<QString> beginRenaming(const std::vector<StagedEntry>& entries, const QStringList& madeFolders) const;
  // Every new file is in place: the next run must not put old ones back.
  void finishRenaming() const;
  // Removes the folder and what is in it.
  bool remove() const;

 private:
  explicit Staging(QString path) : path_(std::move(path)) {}
  QString path_;
};

// Folders of earlier runs that ended before their end: whatever a killed
// rename phase replaced is put back, the folders made for the update are
// removed when empty, then the staging folder goes.
void recoverLeftovers(const QString& programFolder);

// Removes the folders made for an update, deepest first, where empty.
void removeMadeFolders(const QString& programFolder, const QStringList& madeFolders);

}  // namespace korvup
