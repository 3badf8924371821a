/*
 * Unpacks a zip archive into a folder that must not exist yet, and takes that folder away again if
 * any entry fails. unpackArchive opens the archive and reads its whole catalogue before it creates
 * anything, then hands the entries one by one to an Unpacker. That object carries the state shared
 * between entries: the folders made so far, the files written and the running byte total. Failures
 * travel upwards as optional message texts, and the first one ends the work.
 */
#include "safe_unzip.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "zip_catalogue.h"

namespace korvan::update {

namespace {

// Lets a unique_ptr close the entry on every early return from writeFile.
struct ZipFileClose {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

QString unpackFailure(const QString& reason) {
  return QStringLiteral("Das Update-Paket kann nicht entpackt werden: %1.").arg(reason);
}

// These texts have no subject; entryRefusal gets them together with the entry's name.
QString readFailureReason(int libzipError) {
  switch (libzipError) {
    case ZIP_ER_CRC:
      return QStringLiteral("hat eine falsche Prüfsumme (CRC)");
    case ZIP_ER_INCONS:
      return QStringLiteral("hat nicht die angegebene Größe oder ist beschädigt");
    case ZIP_ER_ZLIB:
      return QStringLiteral("hat beschädigte gepackte Daten");
    default:
      return QStringLiteral("lässt sich nicht lesen (libzip-Fehler %1)").arg(libzipError);
  }
}

// Writes the entries below a target folder that it created itself, so that
// every folder on the way is one of its own and no link can be in it.
class Unpacker {
 public:
  Unpacker(zip_t* archive, QString target, const UnpackLimits& limits)
      : archive_(archive), target_(std::move(target)), limits_(limits) {}

  std::optional<QString> unpack(const CatalogueEntry& entry) {
    const QString path = entry.folder ? entry.name.chopped(1) : entry.name;
    const qsizetype lastSlash = path.lastIndexOf(u'/');
    // For "a/b.txt" the folder path is "a". For "b.txt" lastIndexOf gives -1, which is raised to
    // 0, so the path is empty and makeFolders returns at once.
    if (auto failure = makeFolders(entry.folder ? path : path.left(std::max<qsizetype>(lastSlash, 0)))) return failure;
    if (entry.folder) return std::nullopt;
    if (auto failure = writeFile(entry, path)) return failure;
    // Added after the file is completely written, so files() lists finished files and no folders.
    files_.append(path);
    return std::nullopt;
  }

  const QStringList& files() const { return files_; }

 private:
  std::optional<QString> makeFolders(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const QStringList parts = path.split(u'/');
    // mkdir creates a single level, so parents come first: "a/b" makes "a", then "a/b".
    for (qsizetype depth = 1; depth <= parts.size(); ++depth) {
      const QString folder = parts.first(depth).join(u'/');
      // Entries may share folders. Without this set the second file in "a" would fail, because
      // mkdir reports an existing folder as an error.
      if (madeFolders_.contains(folder)) continue;
      // mkdir refuses anything that is already there, a link included.
      if (::mkdir(QFile::encodeName(target_ + u'/' + folder).constData(), 0755) != 0)
        return unpackFailure(QStringLiteral("der Ordner »%1« lässt sich nicht anlegen").arg(folder));
      madeFolders_.insert(folder);
    }
    return std::nullopt;
  }

  std::optional<QString> writeFile(const CatalogueEntry& entry, const QString& path) {
    std::unique_ptr<zip_file_t, ZipFileClose> source(zip_fopen_index(archive_, entry.index, 0));
    if (!source) return entryRefusal(entry.name, readFailureReason(zip_error_code_zip(zip_get_error(archive_))));
    QFile file(target_ + u'/' + path);
    // NewOnly creates with O_EXCL: never an existing file, never through a link.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
      return unpackFailure(QStringLiteral("die Datei »%1« lässt sich nicht anlegen").arg(path));
    // Exactly these modes, whatever the umask: the program file must run.
    if (::fchmod(file.handle(), entry.executable ? 0755 : 0644) != 0)
      return unpackFailure(QStringLiteral("die Rechte der Datei »%1« lassen sich nicht setzen").arg(path));

    // libzip does not hold an entry to its declared size, so the bytes are
    // counted here and reading stops at the first chunk past any bound.
    qint64 entryBytes = 0;
    // The buffer is a member, so its 64 KiB are reused from one file to the next.
    buffer_.resize(64 * 1024);
    for (;;) {
      const zip_int64_t got = zip_fread(source.get(), buffer_.data(), zip_uint64_t(buffer_.size()));
      if (got < 0)
        return entryRefusal(entry.name, readFailureReason(zip_error_code_zip(zip_file_get_error(source.get()))));
      if (got == 0) break;
      entryBytes += got;
      // Runs on across all entries, unlike entryBytes. Both are tested before the chunk is
      // written, so bytes past a bound do not reach the disk; a count equal to its bound passes.
      totalBytes_ += got;
      if (entryBytes > entry.declaredSize) return entryRefusal(entry.name, QStringLiteral("ist größer als angegeben"));
      if (entryBytes > limits_.maxEntryBytes)
        return entryRefusal(entry.name, QStringLiteral("ist größer als %1").arg(byteCountText(limits_.maxEntryBytes)));
      if (totalBytes_ > limits_.maxTotalBytes)
        return entryRefusal(entry.name,
                            QStringLiteral("bringt das Paket über %1").arg(byteCountText(limits_.maxTotalBytes)));
      if (file.write(buffer_.constData(), got) != got)
        return unpackFailure(QStringLiteral("die Datei »%1« lässt sich nicht schreiben").arg(path));
    }
    // More bytes than declared were refused in the loop, so a difference here means too few: 90
    // read of 100 declared.
    if (entryBytes != entry.declaredSize) return entryRefusal(entry.name, QStringLiteral("ist kleiner als angegeben"));
    // QFile buffers its writes, so a full disk may show up only now. close() returns nothing,
    // which is why the flush is tested separately.
    if (!file.flush()) return unpackFailure(QStringLiteral("die Datei »%1« lässt sich nicht schreiben").arg(path));
    file.close();
    return std::nullopt;
  }

  zip_t* archive_;
  QString target_;
  UnpackLimits limits_;
  QSet<QString> madeFolders_;
  QStringList files_;
  QByteArray buffer_;
  qint64 totalBytes_ = 0;
};

UnpackResult refused(const QString& message) { return {false, message, {}}; }

}  // namespace

UnpackResult unpackArchive(const QString& archivePath, const QString& targetFolder, const UnpackLimits& limits) {
  const QFileInfo target(targetFolder);
  // exists() follows links; a dangling one is there all the same.
  if (target.exists() || target.isSymLink())
    return refused(unpackFailure(QStringLiteral("der Zielordner »%1« besteht schon").arg(targetFolder)));

  auto opened = openZipArchive(archivePath);
  if (auto* message = std::get_if<QString>(&opened)) return refused(*message);
  // Declared before the Unpacker, which keeps just the raw pointer, so the archive stays open
  // until the Unpacker is gone.
  const ZipArchive archive = std::move(std::get<ZipArchive>(opened));
  // A refusal up to this point leaves nothing on the disk to clean up.
  auto catalogue = catalogueEntries(archive.get(), limits);
  if (auto* message = std::get_if<QString>(&catalogue)) return refused(*message);

  // Fails if something has taken the name since the test above, so the cleanup below applies to a
  // folder created here. The parent folder must already exist.
  if (::mkdir(QFile::encodeName(targetFolder).constData(), 0755) != 0)
    return refused(unpackFailure(QStringLiteral("der Zielordner »%1« lässt sich nicht anlegen").arg(targetFolder)));
  Unpacker unpacker(archive.get(), targetFolder, limits);
  for (const CatalogueEntry& entry : std::get<std::vector<CatalogueEntry>>(catalogue)) {
    if (auto failure = unpacker.unpack(entry)) {
      QString message = *failure;
      // Removes the half-written file together with everything unpacked before it; writeFile has
      // closed its file by returning.
      if (!QDir(targetFolder).removeRecursively())
        message += QStringLiteral(" Der Zielordner »%1« ließ sich nicht wieder entfernen.").arg(targetFolder);
      return refused(message);
    }
  }
  // The paths are relative to the target folder, with '/' between their parts.
  return {true, {}, unpacker.files()};
}

}  // namespace korvan::update
