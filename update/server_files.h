#pragma once

// What the update server holds for a version, and how much of each a
// transfer may bring.

#include <QByteArray>
#include <QString>
#include <optional>

#include "transfer_types.h"

namespace korvan::update {

// The newest version's number as decimal text.
QString versionFilePath();
QString packagePath(const QString& version);
// The package's detached signature.
QString signaturePath(const QString& version);

TransferLimits versionFileLimits();
TransferLimits packageLimits();
TransferLimits signatureLimits();

// A version text is the version's digits and nothing else; it names files,
// so nothing else may pass.
std::optional<int> versionNumber(const QString& text);

// What the server sent, fit to be shown in a message.
QString printable(const QByteArray& bytes);

}  // namespace korvan::update
