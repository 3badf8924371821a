// korvan-script [--separator ,|.] [--settings DIR | --settings-by-rule] [--form-texts] [--update-url URL]
//               [--update-ca FILE] [--update-key FILE] [--documents DIR] [--program-dir DIR] [FILE]
//
// Without --settings the settings live in a temporary folder; with
// --settings-by-rule in the folder the program chooses for its program folder.

#include <QCoreApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <fstream>
#include <iostream>
#include <map>

#include "interpreter.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Korvan"));
  const QStringList args = QCoreApplication::arguments();

  korvan::ScriptOptions options;
  options.separator = QLocale::system().decimalPoint().at(0);
  options.programFolder = QCoreApplication::applicationDirPath();
  QString file;
  // The settings folder the program itself would choose for its folder.
  bool settingsByRule = false;
  // Where updates come from and go to (tests use their own server, key and folders).
  const std::map<QString, QString*> updateOptions = {
      {QStringLiteral("--update-url"), &options.update.serverUrl},
      {QStringLiteral("--update-ca"), &options.update.extraCaFile},
      {QStringLiteral("--update-key"), &options.update.publicKeyFile},
      {QStringLiteral("--documents"), &options.update.documentsFolder},
      {QStringLiteral("--program-dir"), &options.programFolder},
  };
  const auto usage = [] {
    std::cerr << "usage: korvan-script [--separator ,|.] [--settings DIR | --settings-by-rule] [--form-texts]\n"
                 "                     [--update-url URL] [--update-ca FILE] [--update-key FILE] [--documents DIR]\n"
                 "                     [--program-dir DIR] [FILE]\n";
    return 2;
  };
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& arg = args[i];
    if (arg == QLatin1String("--separator")) {
      if (++i >= args.size() || (args[i] != QLatin1String(",") && args[i] != QLatin1String("."))) return usage();
      options.separator = args[i].at(0);
    } else if (arg == QLatin1String("--settings")) {
      if (++i >= args.size()) return usage();
      options.settingsFolder = args[i];
    } else if (const auto value = updateOptions.find(arg); value != updateOptions.end()) {
      if (++i >= args.size()) return usage();
      *value->second = args[i];
    } else if (arg == QLatin1String("--settings-by-rule")) {
      settingsByRule = true;
    } else if (arg == QLatin1String("--form-texts")) {
      options.startValues = false;
    } else if (arg.startsWith(QLatin1String("--")) || !file.isEmpty()) {
      return usage();
    } else {
      file = arg;
    }
  }

  QTemporaryDir temporarySettings;
  if (settingsByRule && !options.settingsFolder.isEmpty()) return usage();
  if (options.settingsFolder.isEmpty() && !settingsByRule) {
    if (!temporarySettings.isValid()) {
      std::cerr << "korvan-script: cannot create a temporary settings folder\n";
      return 2;
    }
    options.settingsFolder = temporarySettings.path();
  }

  if (file.isEmpty()) return korvan::runScript(std::cin, std::cout, std::cerr, options);
  std::ifstream in(file.toStdString(), std::ios::binary);
  if (!in) {
    std::cerr << "korvan-script: cannot read " << file.toStdString() << '\n';
    return 2;
  }
  return korvan::runScript(in, std::cout, std::cerr, options);
}
