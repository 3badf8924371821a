#pragma once

// Replacing a file the program writes in one step: the new content goes to a
// temporary file beside it that is renamed over the old one, so that a
// failure leaves the previous file as it was.

#include <QByteArray>
#include <QString>
#include <optional>

namespace korvan {

// Returns a German message naming the file and the reason when anything
// fails; the previous file is then unchanged and no temporary file is left.
std::optional<QString> replaceFile(const QString& path, const QByteArray& content);

}  // namespace korvan
