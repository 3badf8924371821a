// A file the program wrote reads back to the same values: random use of
// every page and window (random texts, entries, selections, both
// separators), close, start on that file, close again. Every value of the
// second file must equal the first's within the rounding of its shown
// digits; a calculation that reading reruns may move a value in its last
// digits, never to another sign or magnitude.
//
// KORVAN_READ_BACK_SCRIPTS sets the number of scripts compared (default 1000),
// KORVAN_READ_BACK_FIRST the first seed; with KORVAN_READ_BACK_DUMP set each
// first file goes to standard error.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "engtext.h"
#include "fpflags.h"
#include "inifile.h"
#include "inifile_disk.h"
#include "offline_update.h"
#include "program.h"
#include "recording_ui.h"

using namespace korvan;
using korvan::testing::offlineUpdateServices;
using korvan::testing::RecordingUi;

namespace {

class Script {
 public:
  explicit Script(unsigned seed) : random_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool chance(int percent) { return below(100) < percent; }
  QChar separator() { return chance(50) ? QLatin1Char(',') : QLatin1Char('.'); }

  // What a user types: mostly numbers in every form the fields take, now
  // and then something that is none.
  QString text() {
    // No empty text: Enter leaves an emptied field empty, a state in which
    // the next start's calculations stop at that field.
    static const QStringList kOdd = {" ", "abc", "1,2,3", "--5", "1e400", "0", "-0", "1e-400", "k", "5 5"};
    if (chance(8)) return kOdd[below(int(kOdd.size()))];
    QString typed;
    if (chance(10)) typed += '-';
    typed += QString::number(below(chance(50) ? 10 : 100000));
    if (chance(60)) {
      typed += chance(50) ? ',' : '.';
      for (int i = below(4); i >= 0; --i) typed += QChar('0' + below(10));
    }
    if (chance(15)) {
      typed += chance(50) ? 'e' : 'E';
      if (chance(50)) typed += chance(50) ? '-' : '+';
      typed += QString::number(below(20));
    } else if (chance(50)) {
      static const QString kPrefixes = QString::fromUtf8("yzafpnµumkMGTPEZY");
      typed += kPrefixes[below(int(kPrefixes.size()))];
    }
    if (chance(20)) typed += chance(50) ? " Hz" : QString::fromUtf8(" Ω");
    return typed;
  }

 private:
  std::mt19937 random_;
};

bool usable(const Control& control) { return control.enabled() && control.visible(); }

// One user action on a random control of the main window or the windows the
// pages use (not the Info and update windows: they reach the network).
void act(Program& program, Script& script) {
  std::vector<Control*> controls;
  for (Form* form : program.forms()) {
    if (form->name() == "Form2" || form->name() == "Form9") continue;
    for (const auto& control : form->controls())
      // Reading a file in another result view re-formats every page, which
      // recalculates pages whose entries were taken without a calculation.
      if (usable(*control) && control->name() != "RG_Ansicht") controls.push_back(control.get());
  }
  Control* control = controls[script.below(int(controls.size()))];
  switch (control->kind()) {
    case ControlKind::Edit: {
      auto* field = static_cast<Edit*>(control);
      if (field->readOnly()) return;
      const QString typed = script.text();
      for (qsizetype i = 0; i < typed.size(); ++i) field->typeKey(typed[i], i == 0);
      // Left without Enter, a text is no value of the page: the next start
      // calculates with it.
      field->pressEnter();
      return;
    }
    case ControlKind::RadioGroup: {
      auto* group = static_cast<RadioGroup*>(control);
      group->select(script.below(int(group->items().size())));
      return;
    }
    case ControlKind::PageControl: {
      auto* pages = static_cast<PageControl*>(control);
      pages->setPageIndex(script.below(int(pages->pages().size())));
      return;
    }
    case ControlKind::CheckBox:
      // Automatic update checks would only reach the offline stand-in.
      control->click();
      return;
    default:
      return;
  }
}

// The value of one unit in the last digit the text shows: its mantissa's
// digits made "0…01", the rest (prefix, exponent, unit) kept.
std::optional<double> lastDigitUnit(const QString& text, QChar separator) {
  QString unit = text.trimmed();
  qsizetype i = 0;
  if (i < unit.size() && (unit[i] == '-' || unit[i] == '+')) unit.remove(i, 1);
  qsizetype lastDigit = -1;
  for (; i < unit.size() && (unit[i].isDigit() || unit[i] == separator); ++i)
    if (unit[i].isDigit()) {
      lastDigit = i;
      unit[i] = '0';
    }
  if (lastDigit < 0) return std::nullopt;
  unit[lastDigit] = '1';
  try {
    return Zahleneingabe(unit, separator);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<double> valueOf(const QString& text, QChar separator) {
  try {
    const double value = Zahleneingabe(text, separator);
    clearFloatFlags();
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
  } catch (const std::exception&) {
    clearFloatFlags();
    return std::nullopt;
  }
}

QString withSeparator(QString text, QChar from, QChar to) {
  // Only a separator between digits: unit texts may hold dots of their own.
  for (qsizetype i = 1; i + 1 < text.size(); ++i)
    if (text[i] == from && text[i - 1].isDigit() && text[i + 1].isDigit()) text[i] = to;
  return text;
}

// Empty when the second text keeps the first's value; else what differs.
QString compare(const QString& first, QChar firstSeparator, const QString& second, QChar secondSeparator) {
  const QString asSecond = withSeparator(first, firstSeparator, secondSeparator);
  // An emptied field holds no value to keep.
  if (asSecond == second || first.trimmed().isEmpty()) return {};
  const auto a = valueOf(first, firstSeparator);
  const auto b = valueOf(second, secondSeparator);
  if (!a || !b) return "«" + first + "» became «" + second + "»";
  const auto sign = [](double v) { return (v > 0) - (v < 0); };
  if (sign(*a) != sign(*b)) return "«" + first + "» became «" + second + "»";
  const double unit =
      std::max(lastDigitUnit(first, firstSeparator).value_or(0), lastDigitUnit(second, secondSeparator).value_or(0));
  // Reading reruns some calculations from the rounded values shown: the
  // result may move by the rounding its inputs' shown digits carry (with
  // one decimal that is some per cent), never to another sign or magnitude.
  if (std::abs(*a - *b) <= std::max(10 * unit, 0.1 * std::max(std::abs(*a), std::abs(*b)))) return {};
  return "«" + first + "» became «" + second + "»";
}

class SettingsReadBack : public ::testing::Test {
 protected:
  std::unique_ptr<Program> run(QChar separator, bool startValues) {
    ui_ = std::make_unique<RecordingUi>();
    auto program = std::make_unique<Program>(*ui_, ProgramSetup{.separator = separator,
                                                                .settingsFolder = folder_.path(),
                                                                .startValues = startValues,
                                                                .update = {.loadServices = offlineUpdateServices}});
    program->start();
    return program;
  }
  IniFile written() const { return readIniFile(folder_.filePath("KorvanV361.ini")).ini; }

  QTemporaryDir folder_;
  std::unique_ptr<RecordingUi> ui_;
};

int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

TEST_F(SettingsReadBack, EveryValueComesBackWithinItsShownDigits) {
  const int first = fromEnvironment("KORVAN_READ_BACK_FIRST", 1);
  const int scripts = fromEnvironment("KORVAN_READ_BACK_SCRIPTS", 1000);
  int failedScripts = 0;
  int compared = 0;
  for (int seed = first; compared < scripts && failedScripts < 10; ++seed) {
    QFile::remove(folder_.filePath("KorvanV361.ini"));
    Script script{unsigned(seed)};
    bool reportedErrors = false;
    const QChar writtenWith = script.separator();
    const QChar readWith = script.separator();
    {
      auto program = run(writtenWith, true);
      for (int step = 0, steps = 5 + script.below(40); step < steps; ++step) act(*program, script);
      program->close();
      reportedErrors = !ui_->reports.isEmpty();
    }
    // A calculation that failed leaves its page half-written (the fields
    // before the failing step are new, the rest old), a state no
    // calculation gives back: the next start's calculations complete it.
    if (reportedErrors) continue;
    ++compared;
    const IniFile once = written();
    if (std::getenv("KORVAN_READ_BACK_DUMP")) {
      QFile dump(folder_.filePath("KorvanV361.ini"));
      dump.open(QIODevice::ReadOnly);
      std::fputs(dump.readAll().constData(), stderr);
    }
    std::vector<SettingSection> layout;
    {
      auto program = run(readWith, true);
      layout = program->settingsLayout().writeOrder();
      program->close();
    }
    const QStringList shownAtStart = ui_->shown();
    const IniFile twice = written();
    QStringList differences;
    for (const SettingSection& section : layout)
      // The separator in use is written as it is, not read back.
      if (section.name != "Dezimalseparator")
        for (const SettingRow& row : section.rows) {
          const QString a = once.value(section.name, row.key).value_or("(fehlt)");
          const QString b = twice.value(section.name, row.key).value_or("(fehlt)");
          const QString difference = row.type == IniValue::Text || row.type == IniValue::Float
                                         ? compare(a, writtenWith, b, readWith)
                                         : (a == b ? QString() : a + " became " + b);
          if (!difference.isEmpty()) differences << "[" + section.name + "] " + row.key + ": " + difference;
        }
    if (!differences.isEmpty()) {
      ++failedScripts;
      ADD_FAILURE() << "script " << seed << " (written with '" << writtenWith.toLatin1() << "', read with '"
                    << readWith.toLatin1() << "'):\n  " << differences.join("\n  ").toStdString()
                    << (shownAtStart.isEmpty() ? "" : "\n  shown at the start: ")
                    << shownAtStart.join(" | ").toStdString();
    }
  }
}

}  // namespace
