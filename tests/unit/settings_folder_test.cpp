#include "settings_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// An installed program (under its prefix or a system folder) and one whose
// folder takes no files keep their settings in the user's configuration
// folder; any other beside itself.
TEST(SettingsFolder, ElsewhereBesideTheProgramUnlessInstalledOrNotWritable) {
  const QString config = QStringLiteral("/home/a/.config/Marbek_Software/Korvan");
  struct Case {
    const char* program;
    const char* prefix;
    bool writable;
    bool beside;
  };
  const Case cases[] = {
      {"/usr/bin", "/usr/local", true, false},
      {"/usr/local/bin", "/usr/local", true, false},
      {"/usr/lib/korvan", "", true, false},
      {"/opt/korvan", "/usr/local", true, false},
      {"/opt", "/usr/local", true, false},
      {"/bin", "/usr/local", true, false},
      {"/home/a/.local/bin", "/home/a/.local", true, false},
      {"/home/a/.local/bin", "/home/a/.local/", true, false},
      {"/home/a/.local/bin", "/usr/local", true, true},
      {"/home/a/src/korvan/build/gui", "/usr/local", true, true},
      {"/home/a/korvan", "/usr/local", false, false},
      // Whole names only, and paths as they are meant.
      {"/usrlocal/bin", "/usr/local", true, true},
      {"/optional/korvan", "/usr/local", true, true},
      {"/home/a/.localx/bin", "/home/a/.local", true, true},
      {"/usr/../home/a/korvan", "/usr/local", true, true},
      {"/home/a/../../usr/bin", "/usr/local", true, false},
      // A prefix of "/" does not make every folder an installed one.
      {"/home/a/korvan", "/", true, true},
  };
  for (const Case& c : cases) {
    SettingsFolderInputs in;
    in.programFolder = c.program;
    in.installPrefix = c.prefix;
    in.programFolderWritable = c.writable;
    in.configFolder = "/home/a/.config";
    EXPECT_EQ(chooseSettingsFolder(in), c.beside ? QString(c.program) : config) << c.program << " prefix " << c.prefix;
  }
}

// A program started through a link into a system folder is one installed there.
TEST(SettingsFolder, FollowsLinksToWhereTheProgramLies) {
  const QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString link = scratch.filePath("bin");
  ASSERT_TRUE(QFile::link("/usr/bin", link));
  EXPECT_EQ(currentSettingsFolderInputs(link).programFolder, QStringLiteral("/usr/bin"));
  const QString own = QDir(scratch.path()).canonicalPath();
  EXPECT_EQ(chooseSettingsFolder(currentSettingsFolderInputs(scratch.path())), own);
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
