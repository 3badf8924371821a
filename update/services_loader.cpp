#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "update_services.h"

namespace korvan::update {

namespace {

using Entry = Services* (*)();

// Beside the programs in the build tree and under /usr/lib/korvan when
// installed: both are ../lib/korvan from the program's folder.
QString modulePath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/korvan/libkorvan-update.so"));
}

}  // namespace

Services* loadServices(QString* error) {
  static Services* services = nullptr;
  static QString failure;
  if (!services && failure.isEmpty()) {
    QLibrary module(QDir::cleanPath(modulePath()));
    const auto entry = reinterpret_cast<Entry>(module.resolve(KORVAN_UPDATE_SERVICES_SYMBOL));
    if (entry)
      services = entry();
    else
      failure =
          QStringLiteral("Die Update-Funktion ist nicht installiert (") + module.errorString() + QStringLiteral(").");
  }
  if (!services && error) *error = failure;
  return services;
}

}  // namespace korvan::update
