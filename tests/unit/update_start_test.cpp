/*
 * Checks that a program start which cannot succeed ends in a German message for the user. Paths in
 * a temporary folder are first given to startObstacle, which judges them without starting
 * anything. Then the texts for error numbers are looked up, and last a damaged program is really
 * started, so that the system's own refusal has to come back as one of those texts.
 */
#include "update_start.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

using namespace korvan;

namespace {

// What stands in the way of a start is found before trying, and told with
// the text the user knows for it.
TEST(UpdateStart, ObstaclesAreNamedBeforeTheStart) {
  QTemporaryDir folder;
  const QString plain = folder.filePath("Korvup1");
  QFile file(plain);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  const QString executable = folder.filePath("KorvanV362");
  QFile::copy(plain, executable);
  // Both files are empty, so the execute permission alone separates the last two cases below.
  ASSERT_TRUE(QFile::setPermissions(executable, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  ASSERT_TRUE(QDir(folder.path()).mkdir("Ordner"));

  const struct {
    QString program;
    std::optional<QString> obstacle;
  } cases[] = {
      {folder.filePath("fehlt/Korvup1"), QStringLiteral("Verzeichnis wurde nicht gefunden.")},
      {folder.filePath("Korvup2"), QStringLiteral("Datei wurde nicht gefunden.")},
      {folder.filePath("Ordner"), QStringLiteral("Datei wurde nicht gefunden.")},
      {plain, QStringLiteral("Fehler beim gemeinsamen Zugriff auf eine Datei im Netz oder Fehler beim Zugriff auf eine "
                             "gesperrte Datei im Netz.")},
      {executable, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(startObstacle(c.program), c.obstacle) << c.program.toStdString();
}

TEST(UpdateStart, AnErrorWithoutATextOfItsOwnIsToldByItsNumber) {
  EXPECT_EQ(ShellExecuteErrorMessage(1234), QStringLiteral("Ein Unbekannter Fehler ist aufgetreten. (1234)"));
  EXPECT_EQ(ShellExecuteErrorMessage(ENOMEM), QStringLiteral("Zuwenig Speicher, um die Anwendung zu starten."));
}

// A file that is no program is refused by the system, and the refusal is told.
TEST(UpdateStart, ADetachedStartTheSystemRefusesIsTold) {
  QTemporaryDir folder;
  const QString program = folder.filePath("KorvanV362");
  QFile file(program);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The literal is split because E is a hexadecimal digit and would otherwise be read as part of
  // the \x7f escape.
  file.write(
      "\x7f"
      "ELF kaputt");
  // Closing writes the bytes out. Linux also refuses to run a file still open for writing, with
  // ETXTBSY instead of the expected ENOEXEC.
  file.close();
  ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  const auto failure = startDetached(program, folder.path());
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, ShellExecuteErrorMessage(ENOEXEC));
}

}  // namespace
