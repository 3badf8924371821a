#include "settings_folder.h"

#include <gtest/gtest.h>

#include <QDir>

#include "program_fixture.h"

using namespace korvan;

namespace {

TEST(SettingsFolder, WindowsRuleComparesTheProgramFilesFolderExactly) {
  SettingsFolderInputs in;
  in.windowsRule = true;
  in.programFilesFolder = "C:\\Program Files";
  in.appDataFolder = "C:\\Users\\a\\AppData\\Roaming";
  struct Case {
    const char* program;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Marbek_Software\\Korvan", "C:\\Users\\a\\AppData\\Roaming\\Marbek_Software\\Korvan"},
      {"C:\\Program Files\\Marbek_Software\\korvan", "C:\\Program Files\\Marbek_Software\\korvan"},
      {"C:\\Program Files\\Other\\Korvan", "C:\\Program Files\\Other\\Korvan"},
      {"D:\\Tools\\Korvan", "D:\\Tools\\Korvan"},
  };
  for (const Case& c : cases) {
    in.programFolder = c.program;
    EXPECT_EQ(chooseSettingsFolder(in), QString(c.expected)) << c.program;
  }
}

TEST(SettingsFolder, ElsewhereBesideTheProgramOnlyWhenWritable) {
  SettingsFolderInputs in;
  in.programFolder = "/opt/korvan";
  in.configFolder = "/home/a/.config";
  in.programFolderWritable = true;
  EXPECT_EQ(chooseSettingsFolder(in), QStringLiteral("/opt/korvan"));
  in.programFolderWritable = false;
  EXPECT_EQ(chooseSettingsFolder(in), QStringLiteral("/home/a/.config/Marbek_Software/Korvan"));
}

}  // namespace

namespace {

// Every test's program keeps its settings in a folder of its own.
using TestProgram = korvan::testing::ProgramFixture;

TEST_F(TestProgram, KeepsItsSettingsInItsOwnTemporaryFolder) {
  ASSERT_FALSE(settingsFolder().isEmpty());
  EXPECT_TRUE(QDir(settingsFolder()).exists());
  EXPECT_EQ(program().iniPath(), settingsFolder());
}

}  // namespace
