/*
 * Opens an update archive with libzip and turns its directory into a list of entries that passed
 * the checks made here, or into one German sentence that refuses the whole archive. openZipArchive
 * comes first and hands over the owning handle; catalogueEntries then walks the entries in archive
 * order and stops at the first problem. The smaller checks return just a reason, a German
 * predicate, which entryRefusal or archiveRefusal puts into a full sentence.
 */
#include "zip_catalogue.h"

#include <sys/stat.h>

#include <QFile>

#include "entry_name.h"
#include "entry_name_set.h"

namespace korvan::update {

namespace {

// Each text is a predicate, because archiveRefusal puts "es " before it and a full stop behind it.
// ZIP_ER_EXISTS does not get here: openZipArchive answers it first.
QString openFailureReason(int libzipError) {
  switch (libzipError) {
    case ZIP_ER_NOENT:
      return QStringLiteral("ist nicht vorhanden");
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
      return QStringLiteral("lässt sich nicht lesen");
    case ZIP_ER_NOZIP:
      return QStringLiteral("ist keine Zip-Datei oder ist unvollständig");
    case ZIP_ER_INCONS:
      return QStringLiteral("ist beschädigt: Inhaltsverzeichnis und Einträge passen nicht zusammen");
    case ZIP_ER_MULTIDISK:
      return QStringLiteral("ist auf mehrere Teile verteilt");
    case ZIP_ER_MEMORY:
      return QStringLiteral("ist zu groß für den Arbeitsspeicher");
    default:
      return QStringLiteral("ist beschädigt (libzip-Fehler %1)").arg(libzipError);
  }
}

enum class EntryKind { File, Folder, Other };

// Only an archive made on Unix says in its external attributes what kind
// of file an entry was; 0 is what some Unix tools write for "not recorded".
std::optional<EntryKind> kindRecordedOnUnix(zip_t* archive, zip_uint64_t index, bool& ownerExecutable) {
  zip_uint8_t madeOn = 0;
  zip_uint32_t attributes = 0;
  // Set before the first return, so an entry not made on Unix counts as not executable.
  ownerExecutable = false;
  if (zip_file_get_external_attributes(archive, index, 0, &madeOn, &attributes) != 0 || madeOn != ZIP_OPSYS_UNIX)
    return std::nullopt;
  // The Unix mode sits in the upper 16 bits: 0x81ED0000 gives 0x81ED, octal 100755, a regular file
  // that its owner may execute.
  const zip_uint32_t mode = attributes >> 16;
  ownerExecutable = (mode & S_IXUSR) != 0;
  switch (mode & S_IFMT) {
    case 0:
      return std::nullopt;
    case S_IFREG:
      return EntryKind::File;
    case S_IFDIR:
      return EntryKind::Folder;
    default:
      return EntryKind::Other;
  }
}

// Besides looking for a problem this fills entry.executable. It reads index, folder and
// declaredSize, so the caller must have set them before.
std::optional<QString> kindProblem(zip_t* archive, CatalogueEntry& entry) {
  const auto recorded = kindRecordedOnUnix(archive, entry.index, entry.executable);
  if (recorded == EntryKind::Other) return QStringLiteral("ist weder Datei noch Ordner (etwa ein symbolischer Link)");
  // Without a recorded kind the name alone decides. With one, both must agree: "docs/" recorded as
  // a regular file gives false != true and is refused.
  if (recorded && (*recorded == EntryKind::Folder) != entry.folder)
    return QStringLiteral("ist laut Name und laut Dateiart verschieden als Datei oder Ordner angegeben");
  if (entry.folder && entry.declaredSize != 0) return QStringLiteral("ist ein Ordner mit Inhalt");
  return std::nullopt;
}

std::optional<QString> statProblem(const zip_stat_t& stat) {
  // libzip marks in valid which fields it filled. The size is not used here, but catalogueEntries
  // reads it right after this check.
  const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
  if ((stat.valid & needed) != needed) return QStringLiteral("ist unvollständig beschrieben");
  if (stat.encryption_method != ZIP_EM_NONE) return QStringLiteral("ist verschlüsselt");
  if (!zip_compression_method_supported(stat.comp_method, 0))
    return QStringLiteral("ist mit einem unbekannten Verfahren gepackt (%1)").arg(stat.comp_method);
  return std::nullopt;
}

}  // namespace

QString entryRefusal(const QString& entryName, const QString& reason) {
  // Both texts go in with one arg call, so a "%2" inside an entry name stays text and is not taken
  // for a placeholder.
  return QStringLiteral("Das Update-Paket wurde abgelehnt: der Eintrag »%1« %2.").arg(entryName, reason);
}

QString archiveRefusal(const QString& reason) {
  return QStringLiteral("Das Update-Paket wurde abgelehnt: es %1.").arg(reason);
}

QString byteCountText(qint64 bytes) {
  constexpr qint64 kMiB = qint64(1) << 20;
  constexpr qint64 kGiB = qint64(1) << 30;
  // GiB is tried first, because its multiples are multiples of MiB too: 1073741824 gives "1 GiB",
  // 1610612736 gives "1536 MiB". Zero would divide evenly by both, so the test for > 0 sends it on
  // to "0 Bytes".
  if (bytes > 0 && bytes % kGiB == 0) return QStringLiteral("%1 GiB").arg(bytes / kGiB);
  if (bytes > 0 && bytes % kMiB == 0) return QStringLiteral("%1 MiB").arg(bytes / kMiB);
  return QStringLiteral("%1 Bytes").arg(bytes);
}

std::variant<ZipArchive, QString> openZipArchive(const QString& archivePath) {
  const QByteArray path = QFile::encodeName(archivePath);
  int error = ZIP_ER_OK;
  // Consistency checks refuse trailing bytes, truncation and a central
  // directory that disagrees with the local headers.
  ZipArchive archive(zip_open(path.constData(), ZIP_CHECKCONS | ZIP_RDONLY, &error));
  if (archive) return archive;
  if (error == ZIP_ER_EXISTS) {
    // libzip refuses a name that comes twice without saying which; read
    // without that check, the archive shows it.
    ZipArchive lenient(zip_open(path.constData(), ZIP_RDONLY, &error));
    EntryNameSet names;
    // If this second open fails too, the count is 0 and the refusal goes out without a name.
    const zip_int64_t count = lenient ? zip_get_num_entries(lenient.get(), 0) : 0;
    for (zip_int64_t index = 0; index < count; ++index) {
      const char* name = zip_get_name(lenient.get(), zip_uint64_t(index), 0);
      const QString entryName = QString::fromUtf8(name ? name : "");
      if (!entryNameProblem(entryName) && names.add(entryName))
        return entryRefusal(entryName, QStringLiteral("kommt zweimal vor"));
    }
    return archiveRefusal(QStringLiteral("enthält einen Namen zweimal"));
  }
  return archiveRefusal(openFailureReason(error));
}

std::variant<std::vector<CatalogueEntry>, QString> catalogueEntries(zip_t* archive, const UnpackLimits& limits) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count <= 0) return archiveRefusal(QStringLiteral("ist leer"));
  if (count > limits.maxEntries)
    return archiveRefusal(
        QStringLiteral("hat %1 Einträge, erlaubt sind höchstens %2").arg(count).arg(limits.maxEntries));

  std::vector<CatalogueEntry> entries;
  // The count has passed the limit by now, so this reserves room for at most limits.maxEntries
  // entries.
  entries.reserve(size_t(count));
  EntryNameSet names;
  qint64 declaredTotal = 0;
  for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0)
      return archiveRefusal(QStringLiteral("ist beschädigt: Eintrag Nr. %1 lässt sich nicht lesen").arg(index + 1));
    CatalogueEntry entry;
    entry.index = index;
    entry.name = QString::fromUtf8(stat.name ? stat.name : "");
    entry.folder = entry.name.endsWith(u'/');

    if (auto problem = entryNameProblem(entry.name)) return entryRefusal(entry.name, *problem);
    if (auto problem = statProblem(stat)) return entryRefusal(entry.name, *problem);
    // Compared unsigned and before the conversion: a size of 2^63 or more would turn negative as
    // qint64 and pass the limit.
    if (stat.size > zip_uint64_t(limits.maxEntryBytes))
      return entryRefusal(entry.name, QStringLiteral("ist größer als %1").arg(byteCountText(limits.maxEntryBytes)));
    entry.declaredSize = qint64(stat.size);
    declaredTotal += entry.declaredSize;
    // Checked after each addition, so the message names the entry that crosses the limit: with 100
    // allowed, sizes 60 and 50 reach 110 and the second is refused.
    if (declaredTotal > limits.maxTotalBytes)
      return entryRefusal(entry.name,
                          QStringLiteral("bringt das Paket über %1").arg(byteCountText(limits.maxTotalBytes)));
    if (auto problem = kindProblem(archive, entry)) return entryRefusal(entry.name, *problem);
    if (auto problem = names.add(entry.name)) return entryRefusal(entry.name, *problem);
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace korvan::update
