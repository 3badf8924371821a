#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "program.h"
#include "recording_ui.h"

using namespace korvan;
using korvan::testing::RecordingUi;

namespace {

// The impedance of the dBm page as a started program shows it, read from a
// settings file that stores it as `stored` (nothing: no such key).
QString shownImpedance(const std::optional<QString>& stored) {
  QTemporaryDir folder;
  QFile file(folder.filePath("KorvanV361.ini"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\xef\xbb\xbf[dBm]\r\n");
  if (stored) file.write("Impedanz=" + stored->toUtf8() + "\r\n");
  file.close();
  RecordingUi ui;
  Program program(ui, ProgramSetup{.settingsFolder = folder.path()});
  program.start();
  EXPECT_EQ(ui.shown(), QStringList()) << stored.value_or("").size();
  return program.mainWindow().edit("dBm_E_R").text();
}

TEST(SettingsTextLength, TextsUpTo256CharactersAreKeptLongerOnesRefused) {
  const QString unstored = shownImpedance(std::nullopt);
  const struct {
    int length;
    bool kept;
  } cases[] = {{255, true}, {256, true}, {257, false}};
  for (const auto& c : cases) {
    const QString stored = QStringLiteral("75,000 ").leftJustified(c.length, QLatin1Char('x'));
    ASSERT_EQ(stored.size(), c.length);
    EXPECT_EQ(shownImpedance(stored), c.kept ? stored : unstored) << c.length;
  }
}

}  // namespace
