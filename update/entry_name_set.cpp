/*
 * Records the paths an archive's entries occupy, keyed by their case-folded form, and reports a
 * clash with an earlier one. add() passes the parent folders and then the entry itself to take(),
 * which looks them up in the shared hash or inserts them. Parents taken before a refusal stay
 * recorded.
 */
#include "entry_name_set.h"

#include <QStringList>

namespace korvan::update {

namespace {

QString quoted(const QString& text) { return QStringLiteral("»") + text + QStringLiteral("«"); }

}  // namespace

std::optional<QString> EntryNameSet::add(const QString& entryName) {
  const bool folder = entryName.endsWith(u'/');
  const QString path = folder ? entryName.chopped(1) : entryName;
  const QStringList parts = path.split(u'/');
  // For "a/b/c" this takes "a" and then "a/b" as folders; a name without a slash skips the loop.
  for (qsizetype depth = 1; depth < parts.size(); ++depth)
    if (auto problem = take(parts.first(depth).join(u'/'), true, false)) return problem;
  return take(path, folder, true);
}

std::optional<QString> EntryNameSet::take(const QString& path, bool folder, bool namedByEntry) {
  const QString key = path.toCaseFolded();
  const auto found = placeByFoldedPath_.find(key);
  if (found == placeByFoldedPath_.end()) {
    placeByFoldedPath_.insert(key, Place{path, folder, namedByEntry});
    return std::nullopt;
  }
  Place& place = found.value();
  if (place.folder != folder) {
    if (!namedByEntry) return QStringLiteral("liegt in %1, das auch eine Datei ist").arg(quoted(place.spelling));
    return place.folder ? QStringLiteral("trägt den Namen des Ordners %1").arg(quoted(place.spelling))
                        : QStringLiteral("trägt den Namen der Datei %1").arg(quoted(place.spelling));
  }
  if (place.spelling != path)
    return QStringLiteral("unterscheidet sich von %1 nur in der Groß- und Kleinschreibung").arg(quoted(place.spelling));
  // A folder may be named by its own entry once and lie under any number of others.
  if (folder && !(namedByEntry && place.namedByEntry)) {
    // After "a/b", the entry "a/" passes once and sets the flag; a second "a/" falls through to
    // the refusal, as does a repeated file.
    place.namedByEntry = place.namedByEntry || namedByEntry;
    return std::nullopt;
  }
  return QStringLiteral("kommt zweimal vor");
}

}  // namespace korvan::update
