#include "atomic_file.h"

#include <QDir>
#include <QSaveFile>

namespace korvan {

std::optional<QString> replaceFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
    return "Die Datei \"" + QDir::toNativeSeparators(path) +
           "\" konnte nicht geschrieben werden: " + file.errorString();
  return std::nullopt;
}

}  // namespace korvan
