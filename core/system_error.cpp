/*
 * Turns an errno value into a German message by trying three sources in turn: a fixed table of
 * file errors, the symbol the C library knows for the number, and finally the bare number. The
 * result depends only on the argument, so the caller must save errno before another call
 * overwrites it.
 */
#include "system_error.h"

#include <cerrno>
#include <cstring>

namespace korvan {

namespace {

struct KnownError {
  int number;
  // The symbol is kept as a string because the macro itself leaves only its number in the program.
  const char* name;
  // Decoded as UTF-8 for its umlauts, so this source must be compiled with UTF-8 literals.
  const char* text;
};

// The errors a file operation meets in practice. The C library's German
// catalogue is often not installed, so these do not depend on it.
constexpr KnownError kKnownErrors[] = {
    {ENOSPC, "ENOSPC", "Auf dem Datenträger ist kein Platz mehr"},
    {EDQUOT, "EDQUOT", "Das Speicherkontingent ist erschöpft"},
    {EFBIG, "EFBIG", "Die Datei ist zu groß"},
    {EIO, "EIO", "Ein- oder Ausgabefehler"},
    {EACCES, "EACCES", "Keine Berechtigung"},
    {EPERM, "EPERM", "Die Operation ist nicht erlaubt"},
    {EROFS, "EROFS", "Das Dateisystem ist nur lesbar"},
    {EBUSY, "EBUSY", "Das Gerät oder die Ressource ist belegt"},
    {ETXTBSY, "ETXTBSY", "Die Programmdatei ist in Benutzung"},
    {ENOENT, "ENOENT", "Die Datei oder der Ordner ist nicht vorhanden"},
    {EEXIST, "EEXIST", "Die Datei ist schon vorhanden"},
    {ELOOP, "ELOOP", "Der Name ist ein symbolischer Verweis"},
    {EISDIR, "EISDIR", "Der Name ist ein Ordner"},
    {ENOTDIR, "ENOTDIR", "Ein Teil des Pfades ist kein Ordner"},
    {ENOTEMPTY, "ENOTEMPTY", "Der Ordner ist nicht leer"},
    {EXDEV, "EXDEV", "Die Namen liegen auf verschiedenen Dateisystemen"},
    {ENAMETOOLONG, "ENAMETOOLONG", "Der Dateiname ist zu lang"},
    {EMFILE, "EMFILE", "Zu viele offene Dateien"},
    {ENFILE, "ENFILE", "Zu viele offene Dateien im System"},
    {ENOMEM, "ENOMEM", "Nicht genügend Speicher"},
    {EINVAL, "EINVAL", "Ungültiges Argument"},
    {EINTR, "EINTR", "Unterbrochener Systemaufruf"},
    {EAGAIN, "EAGAIN", "Die Ressource ist vorübergehend nicht verfügbar"},
    {ENXIO, "ENXIO", "Kein solches Gerät oder keine solche Adresse"},
};

}  // namespace

QString systemErrorText(int error) {
  for (const KnownError& known : kKnownErrors)
    if (known.number == error)
      return QString::fromUtf8(known.text) + QStringLiteral(" (") + QLatin1String(known.name) + QLatin1Char(')');
  // strerrorname_np is a GNU extension that returns null for a number it does not know. EPIPE,
  // which has no row above, becomes "Systemfehler EPIPE".
  if (const char* name = strerrorname_np(error)) return QStringLiteral("Systemfehler ") + QLatin1String(name);
  return QStringLiteral("Systemfehler Nummer ") + QString::number(error);
}

}  // namespace korvan
