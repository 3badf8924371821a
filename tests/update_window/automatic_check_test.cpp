// The check at start-up, when "automatisch nach Updates sehen" is stored in
// the settings file: a newer version shows the update window, anything else
// shows nothing.

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include "update_window_fixture.h"

namespace korvan::update_window {
namespace {

using AutomaticCheck = UpdateWindowTest;

// An address where nothing listens: a port just given up by the system.
QString closedServerUrl() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost)) return {};
  const quint16 port = probe.serverPort();
  probe.close();
  return QStringLiteral("https://127.0.0.1:%1").arg(port);
}

TEST_F(AutomaticCheck, ShowsTheWindowOnlyForANewerVersion) {
  serveVersion("361");
  run({"click Button6", "click Optionen_CB_AutoUpdate", "close"});
  ASSERT_EQ(lastExitCode(), 0);
  const QStringList files = QDir(settings()).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  QFile written(settings() + "/" + files[0]);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  ASSERT_TRUE(written.readAll().contains("AutoUpdate=1"));

  const QString closed = closedServerUrl();
  ASSERT_FALSE(closed.isEmpty());
  struct Case {
    const char* title;
    QByteArray version;
    QString serverUrl;
    QString shown;
  };
  const Case cases[] = {
      {"newer", "362", {}, "1"},
      {"same", "361", {}, "0"},
      {"no integer", "36a", {}, "0"},
      {"server down", "362", closed, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    serveVersion(c.version);
    const QStringList lines = run({"print Form9", "print Update_L_Verfuegbar"}, c.serverUrl);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "Form9=" + c.shown) << lines.join('\n').toStdString();
    EXPECT_TRUE(linesStartingWith(lines, "error:").isEmpty()) << lines.join('\n').toStdString();
    EXPECT_TRUE(linesStartingWith(lines, "message:").isEmpty()) << lines.join('\n').toStdString();
    if (c.shown == "1") {
      EXPECT_EQ(printedIn(lines, "Update_L_Verfuegbar"), "Update ist verfügbar");
    }
  }
}

}  // namespace
}  // namespace korvan::update_window
