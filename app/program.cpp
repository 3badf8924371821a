/*
 * Builds the windows, dialogs and pages of the program and takes them through start and close.
 * start() shows the main window, whose onShow runs FormShow to choose the settings folder, load
 * the values and perhaps begin the update check. close() writes the settings and then hides the
 * windows. formOrder_ is the shared list behind this: form() searches it by name, and the settings
 * code looks for controls in it. The order of construction matters, since later parts hold
 * references to earlier ones.
 */
#include "program.h"

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "analysis_window.h"
#include "fpflags.h"
#include "info.h"
#include "options.h"
#include "registry.h"
#include "settings_folder.h"
#include "settings_store.h"
#include "start_values.h"
#include "version.h"
#include "vi_windows.h"

namespace korvan {

const QString Program::kTitle = QString::fromUtf8(kApplicationTitle);
const QString Program::kCaptionAtShow = QString::fromUtf8(kMainCaptionAtShow);

// context_ is declared before setup_ and so is initialised first; the separator is therefore read
// before setup is moved from.
Program::Program(UiServices& ui, ProgramSetup setup) : context_(ui, setup.separator), setup_(std::move(setup)) {
  // Writing the form texts checks the floating-point flags; whatever the
  // toolkit's start-up left in them is not ours.
  clearFloatFlags();
  HandlerRunner& runner = context_.runner();
  // The nine windows, in the order the program creates them.
  createMainWindow();
  secondary_.push_back(std::make_unique<Form>("Form2", " Info", runner));
  secondary_.push_back(std::make_unique<Form>("Form3", "  Optionen", runner));
  for (const ViWindowKind& kind : kViWindows) viWindows_.push_back(std::make_unique<ViWindow>(context_, kind));
  secondary_.push_back(std::make_unique<Form>("Form9", "Update", runner));

  // These are plain pointers; main_, secondary_, viWindows_ and analysis_ own the forms. The list
  // must be filled before the first call of form() below, which throws for a name it does not
  // find. secondary_ holds Form2, Form3 and Form9 at 0, 1 and 2, and Form9 is added after the
  // voltage-and-current windows to keep the order of creation.
  formOrder_ = {main_.get(), secondary_[0].get(), secondary_[1].get()};
  for (const auto& window : viWindows_) formOrder_.push_back(&window->form());
  formOrder_.push_back(secondary_[2].get());

  Form& attenuatorWindow = form("Form4");
  for (const auto& window : viWindows_) window->FormCreate(*main_);

  options_ = std::make_unique<Options>(context_, form("Form3"), *main_, attenuatorWindow);
  info_ = std::make_unique<Info>(context_, form("Form2"), *main_, form("Form9"));
  update_ = std::make_unique<Update>(context_, form("Form9"), setup_.programFolder, setup_.update);
  createPages();
  // After the pages: it follows the fields they declare.
  analysis_ = std::make_unique<AnalysisWindow>(context_, *main_);
  formOrder_.push_back(&analysis_->form());
}

// Defined here because the header only forward-declares several of the classes held by unique_ptr,
// and destroying them needs the complete types.
Program::~Program() = default;

void Program::createMainWindow() {
  main_ = std::make_unique<Form>("Form1", QString::fromUtf8(kMainCaptionAsCreated), context_.runner());
  // The size of the main window's view, so that windows placed beside it clear it.
  main_->setGeometry(100, 80, 940, 660);
  main_->onShow = [this] { FormShow(); };

  QStringList captions;
  for (const PageInfo& tab : allTabs()) captions << tab.caption;
  main_->add<PageControl>("PageControl1", captions).onChange = [this] { PageControl1Change(); };
  for (const PageInfo& tab : allTabs())
    for (const NestedTabs& nested : tab.nested)
      main_->add<PageControl>(nested.control, nested.captions).setPageIndex(nested.startIndex);

  // The handlers look their window up at the click, because Form2 and Form3 do not exist yet when
  // this button is made.
  main_->add<Button>("Button6", "Optionen").onClick = [this] { form("Form3").show(); };
  main_->add<Button>("Button4", "Info").onClick = [this] { form("Form2").show(); };
  main_->add<Button>("B_Hilfe", "Hilfe").onClick = [this] { openHelpForCurrentTab(); };
  main_->add<Button>("BitBtn2", "Fertig").onClick = [this] { close(); };
}

// A missing name is a programming error and throws, so callers can use the reference without a
// check.
Form& Program::form(const QString& name) const {
  for (Form* form : formOrder_)
    if (form->name() == name) return *form;
  throw std::logic_error(("no such window: " + name).toStdString());
}

// Showing the window runs FormShow, which may leave a text in startNotice_. std::exchange empties
// the member as it takes the text, so a later call does not repeat it.
void Program::start() {
  main_->show();
  // Told once the main window is up, over it.
  if (const auto notice = std::exchange(startNotice_, std::nullopt)) context_.ui().message(*notice);
}

void Program::FormShow() {
  // iniPath_ has to be set before loadFieldValues(), because settingsFilePath() is built from it.
  iniPath_ = setup_.settingsFolder.isEmpty() ? chooseSettingsFolder(currentSettingsFolderInputs(setup_.programFolder))
                                             : setup_.settingsFolder;
  loadFieldValues();
  main_->setCaption(kCaptionAtShow);
  // Read after loading, so that the stored choice decides and not the state the check box was
  // created with.
  if (form("Form3").checkBox("Optionen_CB_AutoUpdate").checked()) update_->automaticCheck();
}

bool Program::busy() const { return update_->busy(); }

// There are three ways through: a settings file is loaded, the worked examples are entered, or the
// forms keep their own texts. The second returns early because it sets the loaded flag itself; the
// other two reach the call at the end.
void Program::loadFieldValues() {
  const SettingsAtStart file = readSettingsAtStart(settingsFilePath());
  if (file.present) {
    IniFileLaden(file.ini);
    startNotice_ = file.notice;
  } else if (setup_.startValues) {
    // Sets Parameter_geladen when every page holds its example.
    korvan::Eingabefelder_laden(context_, form("Form3"), *main_, pages_);
    return;
  }
  // The fields hold their texts now; from here on a change of the
  // decimals re-formats the pages.
  context_.setParametersLoaded(true);
}

void Program::close() {
  if (closed_) return;
  // Set before FormClose runs, so that a nested or second close() returns at once and the settings
  // are written only once.
  closed_ = true;
  context_.runner().run([this] { FormClose(); });
  for (Form* form : formOrder_) form->hide();
}

void Program::FormClose() { IniFileschreiben(); }

QString Program::settingsFilePath() const { return iniPath_ + "/" + QString::fromUtf8(kSettingsFileName); }

// Built anew for each load and each store. The separator row keeps a copy of the separator at the
// time of the call, and the window place needs a fresh pair of coordinates, so a layout should not
// be kept for later use.
SettingsLayout Program::settingsLayout() {
  SettingsLayout layout;
  for (const auto& page : pages_)
    for (SettingSection& section : page->settingsSections()) layout.pages.push_back(std::move(section));
  layout.pages.push_back(analysis_->settingsSection());
  layout.mainWindow = {"Register", {itemRow("Karte", "PageControl1", 2, 2)}};
  layout.windowPlace = windowPlaceSection();
  layout.options = options_->settingsSection();
  layout.separator = separatorSection(context_.separator());
  layout.resultView = options_->resultViewSetting();
  return layout;
}

// The set functions of Links and Oben only park their numbers in a shared pair, and the step on
// Oben moves the window. The shared_ptr keeps that pair alive after this function returns, for as
// long as one of the rows exists. If either text is no integer, its slot is empty and the step
// returns before the move.
SettingSection Program::windowPlaceSection() {
  // Both coordinates or none: the window then opens where the view chooses.
  auto read = std::make_shared<std::array<std::optional<int>, 2>>();
  const auto row = [this, read](const char* key, std::size_t index) {
    SettingRow place{.key = key, .type = IniValue::Integer};
    place.get = [this, index] { return QString::number(index == 0 ? main_->left() : main_->top()); };
    place.set = [read, index](const QString& value) {
      bool ok = false;
      const int coordinate = value.toInt(&ok);
      (*read)[index] = ok ? std::optional<int>(coordinate) : std::nullopt;
    };
    return place;
  };
  SettingRow left = row("Links", 0);
  SettingRow top = row("Oben", 1);
  // Hung on one row only, so the window moves once. IniFileLaden runs the steps after all rows of
  // the section are applied, so both slots are filled by then.
  top.then = [this, read](const QString&) {
    const auto [x, y] = *read;
    if (!x || !y) return;
    mainWindowPlaceStored_ = true;
    main_->moveTo(*x, *y);
  };
  return {"Hauptfenster", {left, top}};
}

void Program::IniFileLaden(const IniFile& ini) {
  SettingsFile(context_, formOrder_).IniFileLaden(ini, settingsLayout().readOrder());
}

void Program::IniFileschreiben() {
  const auto failure = storeSettings(settingsFilePath(), [this](IniFile& ini) {
    SettingsFile(context_, formOrder_).IniFileschreiben(ini, settingsLayout().writeOrder());
  });
  // storeSettings returns a text only on failure, and that text goes to the user.
  if (failure) context_.ui().errorBox(*failure);
}

// Hides the voltage-and-current windows and the analysis window; Info, Options and Update stay as
// they are.
void Program::PageControl1Change() {
  for (const auto& window : viWindows_) window->form().hide();
  analysis_->form().hide();
}

ViWindow& Program::viWindow(const QString& name) const {
  for (const auto& window : viWindows_)
    if (window->form().name() == name) return *window;
  throw std::logic_error(("no such window: " + name).toStdString());
}

// An index outside the tabs, such as -1 for no page, gets the help of the first tab.
int Program::helpContextOfTab(int tabIndex) {
  const auto tabs = allTabs();
  if (tabIndex < 0 || tabIndex >= int(tabs.size())) return tabs.front().helpContext;
  return tabs[tabIndex].helpContext;
}

// The voltage-and-current windows must exist by now, but analysis_ is still null. The second
// callback reaches it through this when called, so a page must not call it from its constructor.
void Program::createPages() {
  const PageSite site{context_, *main_, [this](const QString& name) -> ViWindow& { return viWindow(name); },
                      [this](network::MatchingPage page) { analysis_->showFor(page); }};
  // Runs once for each registered page class. The order of registration becomes the order of
  // pages_ and so of their sections in the settings layout.
  RegisteredPages::forEach([&]<typename P>() { pages_.push_back(std::make_unique<P>(site)); });
}

void Program::openHelpForCurrentTab() {
  context_.ui().openHelp(helpContextOfTab(main_->pageControl("PageControl1").pageIndex()));
}

void Program::helpKey() { openHelpForCurrentTab(); }

}  // namespace korvan
