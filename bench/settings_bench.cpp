#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "inifile_disk.h"
#include "program.h"
#include "settings_file.h"
#include "silent_ui.h"

namespace {

using namespace korvan;

// A program whose settings folder holds the full file it wrote itself.
struct WrittenProgram {
  QTemporaryDir folder;
  SilentUi ui;
  Program program{ui, ProgramSetup{.settingsFolder = folder.path()}};
  WrittenProgram() {
    program.start();
    IniFile ini;
    SettingsFile(program.context(), program.forms()).IniFileschreiben(ini, program.settingsLayout().writeOrder());
    writeIniFile(program.settingsFilePath(), ini);
  }
};

// Reading end to end: the file from disk, every key set into its control,
// the click handlers and calculations the reading runs.
void BM_SettingsRead(benchmark::State& state) {
  WrittenProgram written;
  Program& program = written.program;
  const auto order = program.settingsLayout().readOrder();
  for (auto _ : state) {
    SettingsFile(program.context(), program.forms()).IniFileLaden(readIniFile(program.settingsFilePath()).ini, order);
  }
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

// Writing end to end: the present file read, every key put in place, the
// file replaced through a temporary file.
void BM_SettingsWrite(benchmark::State& state) {
  WrittenProgram written;
  Program& program = written.program;
  const auto order = program.settingsLayout().writeOrder();
  for (auto _ : state) {
    IniFileOnDisk file = readIniFile(program.settingsFilePath());
    SettingsFile(program.context(), program.forms()).IniFileschreiben(file.ini, order);
    benchmark::DoNotOptimize(writeIniFile(program.settingsFilePath(), file.ini));
  }
}
BENCHMARK(BM_SettingsWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
