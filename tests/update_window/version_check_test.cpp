// The version check the update window runs when it is shown: what it
// offers for the server's answer, and that a failed check offers nothing.

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include "update_window_fixture.h"

namespace korvan::update_window {
namespace {

using VersionCheck = UpdateWindowTest;

TEST_F(VersionCheck, SameVersionOffersNothing) {
  serveVersion("361");
  const QStringList lines = run(kOpenUpdateWindow + kReportWindow);
  EXPECT_EQ(printedIn(lines, "Update_L_Verfuegbar"), "Programm ist aktuell");
  EXPECT_EQ(enabledIn(lines, "Update_B_Download"), false);
  EXPECT_EQ(enabledIn(lines, "Update_CB_ProgStart"), false);
  EXPECT_EQ(enabledIn(lines, "Update_B_Install"), false);
  EXPECT_TRUE(linesStartingWith(lines, "error:").isEmpty()) << lines.join('\n').toStdString();
}

// The server's text names the files, unconverted: «0362» is 362 but its
// package is KorvanV0362.zip holding KorvanV0362.
TEST_F(VersionCheck, NewerVersionIsOfferedUnderTheServersName) {
  for (const QString version : {"362", "0362"}) {
    SCOPED_TRACE(version.toStdString());
    // What an earlier run left in Temp must not decide what the updater takes.
    QDir(temp()).removeRecursively();
    serveVersion(version.toUtf8());
    publish(version, packageFor(version));
    const QStringList lines = run(kOpenUpdateWindow + kReportWindow +
                                  QStringList{"click Update_B_Download", "click Update_B_Install", "print Form1"});
    EXPECT_EQ(printedIn(lines, "Update_L_Verfuegbar"), "Update ist verfügbar");
    EXPECT_EQ(enabledIn(lines, "Update_B_Download"), true);
    EXPECT_EQ(enabledIn(lines, "Update_CB_ProgStart"), true);
    EXPECT_TRUE(requestedPaths().contains("/Uploads/KorvanV" + version + ".zip"))
        << requestedPaths().join(' ').toStdString();
    EXPECT_TRUE(QFileInfo(program() + "/KorvanV" + version).isExecutable());
    EXPECT_TRUE(linesStartingWith(lines, "message:").isEmpty()) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Form1=1"));
  }
}

TEST_F(VersionCheck, EveryRequestCarriesTheClientsHeaders) {
  serveVersion("362");
  publish("362", packageFor("362"));
  run(kOpenUpdateWindow + QStringList{"click Update_B_Download"});
  const QList<QJsonObject> requests = server().requests();
  QStringList paths;
  for (const QJsonObject& request : requests) {
    paths << request["path"].toString();
    const QJsonObject headers = request["headers"].toObject();
    EXPECT_EQ(headers["Accept"].toString(), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8")
        << paths.last().toStdString();
    EXPECT_EQ(headers["User-Agent"].toString(), "Mozilla/3.0 (compatible; Indy Library)") << paths.last().toStdString();
  }
  EXPECT_EQ(paths,
            QStringList({"/Uploads/Version_Korvan.txt", "/Uploads/KorvanV362.zip", "/Uploads/KorvanV362.zip.sig"}));
}

// Each bad answer comes after a good check in the same program run, so a
// "Download" left enabled from that check would show.
TEST_F(VersionCheck, FailedCheckReportsAndWithdrawsTheOffer) {
  const QString versionPath = "/Uploads/Version_Korvan.txt";
  struct Case {
    const char* title;
    QJsonObject route;
    QString expectedError;  // the whole line, or its start when it ends in "…"
  };
  const Case cases[] = {
      {"empty", {{"body", ""}}, "error: '' ist kein gültiger Integerwert"},
      {"letter", {{"body", "36a"}}, "error: '36a' ist kein gültiger Integerwert"},
      {"path", {{"body", "../1"}}, "error: '../1' ist kein gültiger Integerwert"},
      {"blank", {{"body", " 362"}}, "error: ' 362' ist kein gültiger Integerwert"},
      {"sign", {{"body", "+362"}}, "error: '+362' ist kein gültiger Integerwert"},
      {"ten digits", {{"body", "0000000362"}}, "error: '0000000362' ist kein gültiger Integerwert"},
      // Control characters are shown as U+FFFD, never passed on.
      {"NUL byte", {{"body_hex", "33003632"}}, "error: '3\uFFFD62' ist kein gültiger Integerwert"},
      {"line end", {{"body", "362\n"}}, "error: '362\uFFFD' ist kein gültiger Integerwert"},
      {"10 MB announced", {{"size", 10 << 20}}, "error: Die Datei …"},
      {"10 MB unannounced", {{"size", 10 << 20}, {"no_length", true}}, "error: Die Datei …"},
      {"404", {{"status", 404}, {"body", "nicht hier"}}, "error: HTTP-Fehler: 404"},
      {"500", {{"status", 500}, {"body", "kaputt"}}, "error: HTTP-Fehler: 500"},
  };
  serveVersion("362");
  ScriptSession session(arguments());
  session.send(kOpenUpdateWindow);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    server().setRoutes({});
    const QStringList good = session.send({"click Form9.Button1", "click Update_B_Updates", "state Update_B_Download"});
    ASSERT_EQ(enabledIn(good, "Update_B_Download"), true) << good.join('\n').toStdString();

    server().setRoutes({{versionPath, c.route}});
    const QStringList lines =
        session.send({"click Form9.Button1", "click Update_B_Updates", "state Update_B_Download"});
    const QStringList errors = linesStartingWith(lines, "error:");
    ASSERT_EQ(errors.size(), 1) << lines.join('\n').toStdString();
    if (c.expectedError.endsWith(u'…')) {
      EXPECT_TRUE(errors[0].startsWith(c.expectedError.chopped(1))) << errors[0].toStdString();
      EXPECT_TRUE(errors[0].contains("größer als erlaubt")) << errors[0].toStdString();
    } else {
      EXPECT_EQ(errors[0], c.expectedError);
    }
    EXPECT_EQ(enabledIn(lines, "Update_B_Download"), false);
  }
  session.finish();
  EXPECT_EQ(session.exitCode(), 0);
  EXPECT_FALSE(QFileInfo::exists(temp()));
}

}  // namespace
}  // namespace korvan::update_window
