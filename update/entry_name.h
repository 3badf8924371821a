#pragma once

// Which names of archive entries are safe to create below a folder: a plain
// relative path of ordinary parts, with a folder named by one trailing '/'.

#include <QString>
#include <optional>

namespace korvan::update {

// Nothing when the name is safe; otherwise the German reason, worded to
// follow "der Eintrag »NAME« ", e.g. "zeigt aus dem Zielordner heraus".
std::optional<QString> entryNameProblem(const QString& name);

}  // namespace korvan::update
