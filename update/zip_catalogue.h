#pragma once

// Opening a zip archive with libzip and checking what every entry claims to
// be, before a single byte of content is read.

#include <zip.h>

#include <QString>
#include <memory>
#include <variant>
#include <vector>

#include "safe_unzip.h"

namespace korvan::update {

struct ZipDiscard {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipDiscard>;

struct CatalogueEntry {
  zip_uint64_t index = 0;
  QString name;  // as in the archive; a folder ends with '/'
  bool folder = false;
  bool executable = false;
  qint64 declaredSize = 0;
};

// The archive opened for reading only and checked for consistency, or the
// German refusal of it.
std::variant<ZipArchive, QString> openZipArchive(const QString& archivePath);

// Every entry of the archive in order, or the German refusal of the whole
// archive for the first entry that may not be unpacked.
std::variant<std::vector<CatalogueEntry>, QString> catalogueEntries(zip_t* archive, const UnpackLimits& limits);

// The refusal of an archive for the reason of one entry.
QString entryRefusal(const QString& entryName, const QString& reason);
// The refusal of an archive as a whole; the reason follows "es ".
QString archiveRefusal(const QString& reason);

// "256 MiB", "1 GiB" or "1000 Bytes".
QString byteCountText(qint64 bytes);

}  // namespace korvan::update
