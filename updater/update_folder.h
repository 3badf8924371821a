#pragma once

// Where the calculator leaves a downloaded version for the updater: a folder
// of its own per version, <documents>/Temp/KorvanV<v>, holding the unpacked
// package with its program file KorvanV<v>. Both programs follow this rule;
// nothing else passes between them.

#include <QString>
#include <optional>

namespace korvup {

struct UpdateFolder {
  QString path;         // the folder, without a trailing slash
  QString programFile;  // "KorvanV" + v, the new calculator's file name
};

// <documents>/Temp
QString downloadFolder(const QString& documents);

// The folder of the newest version in the download folder: the greatest
// number v among the folders KorvanV<v> (links to folders do not count).
// Empty when there is none.
std::optional<UpdateFolder> newestUpdateFolder(const QString& documents);

}  // namespace korvup
