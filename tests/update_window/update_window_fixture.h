#pragma once

// A scratch world for the update window, driven through korvan-script: a
// documents folder, a program folder holding a copy of the real updater, a
// settings folder, a fresh release key and a local HTTPS update server.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <ostream>

#include "local_https_server.h"
#include "script_session.h"
#include "test_keys.h"

// Readable failure output for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace korvan::update_window {

using namespace update::testing;

// A package of version v: its program file KorvanV<v> (executable) and a
// second file.
QByteArray packageFor(const QString& version, const QByteArray& program = "#!/bin/sh\nexit 0\n");

// What the script's output says about one control; the last report counts.
std::optional<bool> enabledIn(const QStringList& lines, const QString& name);
std::optional<bool> visibleIn(const QStringList& lines, const QString& name);
std::optional<QString> printedIn(const QStringList& lines, const QString& name);
QStringList linesStartingWith(const QStringList& lines, const QString& prefix);

// Opens the update window from the Info dialog, which runs the version check.
const QStringList kOpenUpdateWindow = {QStringLiteral("click Button4"), QStringLiteral("click Update_B_Updates")};
// The controls whose state the tests read after each step.
const QStringList kReportWindow = {
    QStringLiteral("print Update_L_Verfuegbar"), QStringLiteral("state Update_B_Download"),
    QStringLiteral("state Update_CB_ProgStart"), QStringLiteral("state Update_I_Download"),
    QStringLiteral("state Update_I_DownloadOK"), QStringLiteral("state Update_B_Install"),
    QStringLiteral("state Update_I_Install"),    QStringLiteral("state Update_I_InstallOK")};

class UpdateWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString path(const QString& relative) const { return root_.filePath(relative); }
  QString documents() const { return path(QStringLiteral("documents")); }
  QString temp() const { return path(QStringLiteral("documents/Temp")); }
  QString program() const { return path(QStringLiteral("program")); }
  QString settings() const { return path(QStringLiteral("settings")); }

  update::test::LocalHttpsServer& server() { return *server_; }
  // Writes a file below the server's root.
  void serve(const QString& relative, const QByteArray& bytes);
  void serveVersion(const QByteArray& text) { serve(QStringLiteral("Uploads/Version_Korvan.txt"), text); }
  // The package with its signature by the release key.
  void publish(const QString& version, const QByteArray& zip);
  QByteArray sign(const QByteArray& data) const { return signWith(releaseKey_.get(), data); }
  // The request paths the server saw, oldest first.
  QStringList requestedPaths() const;

  QStringList arguments(const QString& serverUrl = {}) const;
  // One whole run of korvan-script: the commands, then the end of its input.
  QStringList run(const QStringList& commands, const QString& serverUrl = {});
  int lastExitCode() const { return lastExitCode_; }
  QString lastErrors() const { return lastErrors_; }

  // Every file and folder below the scratch world, relative and sorted.
  QStringList snapshot() const;

 private:
  QTemporaryDir root_;
  std::unique_ptr<update::test::LocalHttpsServer> server_;
  Key releaseKey_;
  int lastExitCode_ = -1;
  QString lastErrors_;
};

}  // namespace korvan::update_window
