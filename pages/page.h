#pragma once

// Shared footing of the calculator pages. A page declares in one place its
// tab, its edits (one FieldRow each, inputs and outputs alike), its other
// controls and its re-format rows; its formulas are plain functions on
// numbers, called by handlers that read and write the fields.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

#include "context.h"
#include "fieldentry.h"
#include "fpflags.h"
#include "model.h"
#include "settings_rows.h"

namespace korvan {

class Page;
class ViWindow;

namespace network {
enum class MatchingPage : int;
}

// A tab control nested in a page, with its sheets' captions and the sheet
// it opens on.
struct NestedTabs {
  QString control;
  QStringList captions;
  int startIndex = 0;
};

// A page's sheet in the main window; its tab is its place in the registry.
struct PageInfo {
  QString sheet;
  QString caption;
  int helpContext;
  std::vector<NestedTabs> nested;
};

// One step of a page's start values, the worked example a first start
// shows. A page lists its steps in one table; they run in order, so a
// selection's click handler sees the texts written before it.
struct StartValue {
  enum class Kind { Text, Caption, Colour, Enabled, Visible, Select, Call };
  Kind kind;
  QString control;
  // Text and Caption: written with every "," as the separator in use;
  // Colour: the colour's name.
  QString value;
  // Select: the item index; Enabled, Visible: 1 or 0.
  int index = 0;
  // A voltage-and-current window (Form4 ... Form8); empty: the main window.
  QString window;
  std::function<void(Page&)> run;

  static StartValue text(QString edit, QString text, QString window = {}) {
    return {Kind::Text, std::move(edit), std::move(text), 0, std::move(window), {}};
  }
  static StartValue caption(QString label, QString text, QString window = {}) {
    return {Kind::Caption, std::move(label), std::move(text), 0, std::move(window), {}};
  }
  static StartValue colour(QString control, QString colour) {
    return {Kind::Colour, std::move(control), std::move(colour), 0, {}, {}};
  }
  static StartValue enabled(QString control, bool enabled) {
    return {Kind::Enabled, std::move(control), {}, enabled ? 1 : 0, {}, {}};
  }
  static StartValue visible(QString control, bool visible) {
    return {Kind::Visible, std::move(control), {}, visible ? 1 : 0, {}, {}};
  }
  // Runs the group's click handler when the selection changes, as a click does.
  static StartValue select(QString group, int index, QString window = {}) {
    return {Kind::Select, std::move(group), {}, index, std::move(window), {}};
  }
  // A calculation or a kept value of the page.
  template <typename P>
  static StartValue call(void (*step)(P&)) {
    return {Kind::Call, {}, {}, 0, {}, [step](Page& page) { step(static_cast<P&>(page)); }};
  }
};
using StartValues = std::vector<StartValue>;

// What a page is built on: the settings in use, the main window, and the
// voltage-and-current window it lists into, if any.
struct PageSite {
  Context& context;
  Form& mainWindow;
  std::function<ViWindow&(const QString& form)> viWindow;
  // Opens the analysis window on the network a matching-network page shows.
  std::function<void(network::MatchingPage)> showAnalysis;
};

class Page {
 public:
  explicit Page(const PageSite& site)
      : context_(site.context), form_(site.mainWindow), viWindowOf_(site.viWindow), showAnalysis_(site.showAnalysis) {}
  virtual ~Page() = default;
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  // Puts the page into its worked example (a start without settings).
  void applyStartValues();

  // The page's keys in the settings file, section by section in the order
  // they are written.
  virtual std::vector<SettingSection> settingsSections() { return {}; }

 protected:
  Context& context() const { return context_; }
  Form& form() const { return form_; }
  Display display() const { return context_.display(); }
  // The analysis window, on what this page shows now.
  void showAnalysis(network::MatchingPage page) const {
    if (showAnalysis_) showAnalysis_(page);
  }

  // Creates the edits of the rows and installs the entry protocol of the
  // input rows. A control name already in the window is refused.
  void declareFields(std::initializer_list<FieldRow> rows);
  const FieldRow& row(const QString& edit) const;
  // The page's start values (a table that lives as long as the program).
  void declareStartValues(const StartValues& steps) { startValues_ = &steps; }

  // A re-format row: each field is read and written back in its row's unit
  // and form, in order; then the page's calculation runs, given the values
  // as they were read (before the new form rounded them). The rows run in
  // the order the pages declare them, the pages in their tab order.
  //
  // A field that holds no number (blank, or a text left without Enter)
  // keeps its text and the row goes on with its other fields, so such a
  // field never ends the re-formatting of the pages after it. A
  // calculation given the values runs only when every field of its row was
  // read, as it is never handed a made-up value; one that reads its own
  // inputs runs, and ends its step quietly where it meets such a field.
  using ReadValues = std::vector<double>;

  void declareReformat(QStringList fields, std::function<void(const ReadValues&)> then);
  void declareReformat(QStringList fields, std::function<void()> then = {});
  // Returns the value read, or nothing for a field without a number, which is left as it is.
  std::optional<double> reformatField(const QString& edit) const;

  // A field read inside a calculation: an unreadable text ends the
  // calculation with the conversion error.
  double read(const QString& edit) const { return context_.parse(form_.edit(edit).text()); }
  double readPlain(const QString& edit) const { return context_.parsePlain(form_.edit(edit).text()); }

  // Written in the row's unit and form.
  void put(const QString& edit, double value) const;
  // Written in the row's unit in another form.
  void put(const QString& edit, double value, TextForm form) const;
  void putLeadingBlank(const QString& edit, double value) const { put(edit, value, TextForm::DisplayLeadingBlank); }
  // Written with a unit of the moment (a series element that changes kind).
  void put(const QString& edit, double value, const QString& unit) const {
    write(edit, [&] { return context_.show(value, unit); });
  }
  void putLeadingBlank(const QString& edit, double value, const QString& unit) const {
    write(edit, [&] { return context_.showLeadingBlank(value, unit); });
  }
  void putLevel(const QString& edit, double value, const QString& unitText) const {
    write(edit, [&] { return context_.level(value, unitText); });
  }
  void putText(const QString& edit, const QString& text) const { form_.edit(edit).setText(text); }

 private:
  // The floating-point flags are checked before the value is formatted, so
  // a failed step never writes its field.
  template <typename Format>
  void write(const QString& edit, Format format) const;

  Context& context_;
  Form& form_;
  std::function<ViWindow&(const QString& form)> viWindowOf_;
  std::function<void(network::MatchingPage)> showAnalysis_;
  const StartValues* startValues_ = nullptr;
  // Re-formats the fields in order; nothing when one of them held no number.
  std::optional<ReadValues> reformatFields(const QStringList& fields) const;

  std::map<QString, FieldRow> rows_;
};

template <typename Format>
void Page::write(const QString& edit, Format format) const {
  Edit& field = form_.edit(edit);
  throwIfFloatFlagsRaised();
  field.setText(format());
}

}  // namespace korvan
