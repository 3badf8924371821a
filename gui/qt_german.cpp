#include "qt_german.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace korvan::gui {

QTranslator* installQtGerman(QCoreApplication& app) {
  auto* translator = new QTranslator(&app);
  // One file by its full name: no search through the desktop's languages,
  // and the file is mapped, not read.
  if (!translator->load(QStringLiteral("qtbase_de.qm"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace korvan::gui
