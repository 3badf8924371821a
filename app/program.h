#pragma once

// The calculator program without its windows: the nine windows' models,
// the pages and the start-up and closing steps. The GUI and the script
// front end both build one of these.

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "context.h"
#include "model.h"
#include "page.h"
#include "settings_file.h"
#include "update.h"

namespace korvan {

class AnalysisWindow;
class Info;
class Options;
class Page;
class ViWindow;

struct ProgramSetup {
  QChar separator = QLatin1Char(',');
  // The folder of the running program's file.
  QString programFolder;
  // A fixed settings folder (script front end); empty: the usual rule.
  QString settingsFolder;
  // Without a settings file the pages start from their worked examples;
  // false keeps the forms' own texts (tests of a page's form start there).
  bool startValues = true;
  UpdateSetup update;
};

class Program {
 public:
  Program(UiServices& ui, ProgramSetup setup);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Context& context() { return context_; }
  // Form1 ... Form9 in the order they were created, then the analysis window.
  const std::vector<Form*>& forms() const { return formOrder_; }
  Form& mainWindow() const { return *main_; }
  Form& form(const QString& name) const;
  // The voltage-and-current windows Form4 ... Form8.
  ViWindow& viWindow(const QString& name) const;
  // The analysis window of the L, Pi and T networks.
  AnalysisWindow& analysis() const { return *analysis_; }

  // The main window's first showing (FormShow runs).
  void start();
  // The main window closes as the user closes it (FormClose runs).
  void close();
  bool closed() const { return closed_; }
  // Work of the update window still runs in the background (transfers, the
  // updater, the automatic check).
  bool busy() const;
  Update& update() const { return *update_; }

  const QString& iniPath() const { return iniPath_; }
  QString settingsFilePath() const;
  // Every key of the settings file, by section.
  SettingsLayout settingsLayout();
  static int helpContextOfTab(int tabIndex);
  // Whether the settings file said where the main window was.
  bool mainWindowPlaceStored() const { return mainWindowPlaceStored_; }

  // The main window's F1 key.
  void helpKey();

  // Pages, by their class.
  template <typename P>
  P& page() const {
    for (const auto& page : pages_)
      if (auto* p = dynamic_cast<P*>(page.get())) return *p;
    throw std::logic_error("page not created");
  }

  static const QString kTitle;
  static const QString kCaptionAtShow;

 private:
  void createMainWindow();
  void FormShow();
  // The settings file's values, or without one the start values.
  void loadFieldValues();
  void FormClose();
  void IniFileLaden(const IniFile& ini);
  void IniFileschreiben();
  void PageControl1Change();
  void openHelpForCurrentTab();
  // Creates the model of every registered page in pages_.
  void createPages();
  // The main window's place, in a section of its own that older files lack.
  SettingSection windowPlaceSection();

  Context context_;
  ProgramSetup setup_;
  std::unique_ptr<Form> main_;
  std::vector<std::unique_ptr<Form>> secondary_;
  std::vector<std::unique_ptr<ViWindow>> viWindows_;
  std::vector<Form*> formOrder_;
  std::unique_ptr<Options> options_;
  std::unique_ptr<Info> info_;
  std::unique_ptr<Update> update_;
  std::unique_ptr<AnalysisWindow> analysis_;
  std::vector<std::unique_ptr<Page>> pages_;
  QString iniPath_;
  // What the start has to tell about the settings file.
  std::optional<QString> startNotice_;
  bool closed_ = false;
  bool mainWindowPlaceStored_ = false;
};

}  // namespace korvan
