/*
 * Tests an archive entry's name for use as a path below a folder and answers with the reason of
 * the first test it fails. The whole name is tested first, then each part between its slashes. No
 * state is kept and the disk is not touched.
 */
#include "entry_name.h"

#include <QStringList>

namespace korvan::update {

namespace {

// Longest name of one file or folder on the file systems the program runs on.
constexpr qsizetype kMaxPartBytes = 255;

bool hasControlCharacter(const QString& name) {
  for (const QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
  return false;
}

}  // namespace

std::optional<QString> entryNameProblem(const QString& name) {
  if (name.isEmpty() || name == QLatin1String("/")) return QStringLiteral("hat keinen Namen");
  if (name.startsWith(u'/')) return QStringLiteral("hat einen absoluten Pfad");
  if (name.contains(u'\\')) return QStringLiteral("enthält einen umgekehrten Schrägstrich (\\)");
  if (name.contains(u':')) return QStringLiteral("enthält einen Doppelpunkt wie eine Laufwerksangabe (C:)");
  if (hasControlCharacter(name)) return QStringLiteral("enthält ein Steuerzeichen");
  // The archive's bytes were no valid UTF-8.
  if (name.contains(QChar::ReplacementCharacter)) return QStringLiteral("enthält ungültige Zeichen");

  // One trailing slash is dropped: "a/b/" gives the parts a and b, while "a//" keeps an empty part
  // and is refused below.
  const QString path = name.endsWith(u'/') ? name.chopped(1) : name;
  const QStringList parts = path.split(u'/');
  for (const QString& part : parts)
    if (part == QLatin1String("..")) return QStringLiteral("zeigt aus dem Zielordner heraus");
  for (const QString& part : parts) {
    if (part.isEmpty() || part == QLatin1String("."))
      return QStringLiteral("hat einen leeren Namensteil oder einen Namensteil ».«");
    // The limit counts UTF-8 bytes, not characters: 128 times "ä" makes 256 bytes and is refused.
    if (part.toUtf8().size() > kMaxPartBytes) return QStringLiteral("hat einen zu langen Namensteil");
  }
  return std::nullopt;
}

}  // namespace korvan::update
