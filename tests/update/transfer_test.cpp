/*
 * Drives Transfer against local servers that answer well, badly or not at all, and checks how each
 * download ends. The servers are started on first use and shared by the tests of a suite, while
 * each test has its own download folder. Tests start a transfer through runToDone(), which spins
 * an event loop until the Done callback and counts its calls. A table covers the plain outcomes;
 * the tests after it look at progress, headers, redirects, refusals, aborting and destruction.
 */
#include "transfer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

#include "local_https_server.h"

namespace korvan::update {
namespace {

using test::LocalHttpsServer;
using Kind = LocalHttpsServer::Kind;
using Outcome = TransferResult::Outcome;

// 307200 bytes, the size that the progress reports are compared with.
constexpr qint64 kPackageSize = 300 * 1024;
// Only a transfer that never ends waits this long; it then fails the test.
constexpr int kGiveUpMs = 120000;

// Routes of the trusted server; {https} and {http} stand for the servers' addresses.
constexpr char kRoutes[] = R"({
  "/Uploads/missing.zip": {"status": 404, "body": "Datei nicht gefunden"},
  "/Uploads/broken.zip": {"status": 500, "stall_after": 10, "size": 100000},
  "/moved": {"redirect": "{https}/moved2", "status": 301},
  "/moved2": {"redirect": "{https}/Uploads/Version_Korvan.txt", "status": 301},
  "/to-plain": {"redirect": "{http}/Uploads/Version_Korvan.txt", "status": 302},
  "/loop": {"redirect": "{https}/loop-b", "status": 302},
  "/loop-b": {"redirect": "{https}/loop", "status": 307},
  "/big.txt": {"no_length": true, "size": 10000000},
  "/stalled.zip": {"stall_after": 100, "size": 1000000},
  "/trickle.zip": {"trickle": 2000, "size": 1000000},
  "/cut.zip": {"cut_after": 1000, "size": 100000},
  "/endless.zip": {"endless": true},
  "/huge.zip": {"stall_after": 0, "size": 314572800},
  "/cookie": {"body": "1", "headers": {"Set-Cookie": "session=42; Path=/"}}
})";

// Cases set the size cap and, where time matters, the two time limits. The minimum of 4096 bytes
// is the same for all of them and lies above the 100 bytes that /stalled.zip is told to stop
// after.
TransferLimits limits(qint64 maxBytes, int stallWindowMs = 30000, int overallTimeoutMs = 0) {
  TransferLimits result;
  result.maxBytes = maxBytes;
  result.stallWindowMs = stallWindowMs;
  result.stallMinBytes = 4096;
  result.overallTimeoutMs = overallTimeoutMs;
  return result;
}

// The count stays 0 if Done never came and exceeds 1 if it came twice; result is meaningful only
// when it is not 0.
struct Finished {
  TransferResult result;
  int doneCalls = 0;
};

class TransferTest : public ::testing::Test {
 protected:
  // Ends the server processes after each suite, while the test program is still fully alive. A
  // later suite gets new ones from server(), with new ports and the standard routes.
  static void TearDownTestSuite() { servers().clear(); }

  // Starts a server at the first request for its kind. One that failed stays in the map with its
  // error and is not tried again. The root is filled only after a good start, because the routes
  // contain the server's address and so its port.
  static LocalHttpsServer& server(Kind kind) {
    auto& running = servers()[kind];
    if (!running) {
      running = std::make_unique<LocalHttpsServer>(kind);
      if (kind == Kind::Trusted && running->error().isEmpty()) fillTrustedRoot(*running);
    }
    return *running;
  }

  static ServerAccess access(Kind kind) {
    ServerAccess result;
    result.base = server(kind).base();
    // The test CA is passed for the untrusted kinds as well, so OtherName can fail only over its
    // host name and not over an unknown CA.
    result.extraCaCertificates = test::TestPki::instance().ca();
    return result;
  }

  // A failed ASSERT here skips the test body, so tests may take the trusted server for granted.
  void SetUp() override {
    ASSERT_TRUE(download_.isValid());
    const QString problem = server(Kind::Trusted).error();
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
  }

  QString downloadPath() const { return download_.filePath(QStringLiteral("KorvanV362.zip")); }

  // Runs the event loop until Done, then a little more to catch a second Done.
  static Finished runToDone(const std::function<void(Transfer::Done)>& start) {
    Finished finished;
    QEventLoop loop;
    // The callback refers to the locals finished and loop, so they must outlive the start call and
    // the loop run.
    start([&](const TransferResult& result) {
      finished.result = result;
      ++finished.doneCalls;
      loop.quit();
    });
    // Done has to come from the event loop. A caller may otherwise be called back before its own
    // call has returned.
    EXPECT_EQ(finished.doneCalls, 0) << "Done ran inside the call that started the transfer";
    // With the loop as its context, the timer dies with the loop and cannot fire into a later
    // test.
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    // quit() before exec() has no effect, so after an early Done the loop would run until the
    // give-up timer.
    if (finished.doneCalls == 0) loop.exec();
    // Delivers what is still queued, so that a second Done is counted before the result is
    // returned.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return finished;
  }

  static QByteArray packageBytes() { return package(); }

  // The trusted server's routes plus one more.
  static void addRoute(const QString& path, const QJsonObject& route) {
    // The trusted server must be running by now, which SetUp() ensures: starting it replaces the
    // standard routes and would drop the new one. The whole set is written each time because
    // setRoutes() replaces the file.
    standardRoutes().insert(path, route);
    server(Kind::Trusted).setRoutes(standardRoutes());
  }

 private:
  static std::map<Kind, std::unique_ptr<LocalHttpsServer>>& servers() {
    static std::map<Kind, std::unique_ptr<LocalHttpsServer>> running;
    return running;
  }

  static QJsonObject& standardRoutes() {
    static QJsonObject routes;
    return routes;
  }

  static QByteArray& package() {
    // A fixed seed gives the same bytes in each run. They are made once, so the file on the server
    // and the expected content are identical, and a lost or doubled block shows as a difference.
    static QByteArray bytes = [] {
      QByteArray data(kPackageSize, Qt::Uninitialized);
      QRandomGenerator generator(361);
      for (char& byte : data) byte = static_cast<char>(generator.bounded(256));
      return data;
    }();
    return bytes;
  }

  // An ASSERT in here leaves only this helper; the failure is recorded, but the routes are then
  // not set.
  static void fillTrustedRoot(LocalHttpsServer& trusted) {
    QDir().mkpath(trusted.rootPath(QStringLiteral("Uploads")));
    QFile version(trusted.rootPath(QStringLiteral("Uploads/Version_Korvan.txt")));
    ASSERT_TRUE(version.open(QIODevice::WriteOnly));
    version.write("362");
    QFile zip(trusted.rootPath(QStringLiteral("Uploads/KorvanV362.zip")));
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    zip.write(package());
    QString routes = QString::fromUtf8(kRoutes);
    // The port is known only after the start, so the addresses are filled in now.
    routes.replace(QStringLiteral("{https}"), trusted.base().toString());
    // Nothing listens there; the client must refuse before it would connect.
    routes.replace(QStringLiteral("{http}"), QStringLiteral("http://127.0.0.1:9"));
    standardRoutes() = QJsonDocument::fromJson(routes.toUtf8()).object();
    trusted.setRoutes(standardRoutes());
  }

  QTemporaryDir download_;
};

// One row of the table. httpStatus is compared only for HttpError: Done always expects 200, and
// the 0 in the Failed rows is not looked at. Rows with outcome Done must lead to the version file,
// because the body is compared with 362.
struct Case {
  const char* name;
  Kind server;
  const char* path;
  bool toFile;
  TransferLimits limits;
  Outcome outcome;
  int httpStatus;
  // Contained in the message; the whole message for an HTTP error.
  const char* message;
};

// The limits are picked so that only the intended one can strike first. OverallTimeout allows 500
// ms in all but a stall window of 60000 ms. AnnouncedLengthAboveCap has a cap of 256 << 20 =
// 268435456 bytes against 314572800 announced. The cap message has two forms: bytes counted while
// receiving, as in EndlessBody (1 << 20 = 1048576), and a length known beforehand.
const Case kCases[] = {
    {"GoodText", Kind::Trusted, "/Uploads/Version_Korvan.txt", false, limits(64), Outcome::Done, 200, ""},
    {"RedirectToHttps", Kind::Trusted, "/moved", false, limits(64), Outcome::Done, 200, ""},
    {"NotFoundWithBody", Kind::Trusted, "/Uploads/missing.zip", true, limits(1 << 20), Outcome::HttpError, 404,
     "HTTP-Fehler: 404"},
    // The error body stalls: waiting for it would end in the stall message.
    {"ServerErrorBodyNotAwaited", Kind::Trusted, "/Uploads/broken.zip", true, limits(1 << 20, 60000),
     Outcome::HttpError, 500, "HTTP-Fehler: 500"},
    {"RedirectToHttpRefused", Kind::Trusted, "/to-plain", false, limits(64), Outcome::Failed, 0,
     "unverschlüsselte Adresse um: http://127.0.0.1:9/Uploads/Version_Korvan.txt"},
    {"RedirectLoop", Kind::Trusted, "/loop", false, limits(64), Outcome::Failed, 0, "leitet zu oft weiter"},
    {"SelfSignedCertificate", Kind::SelfSigned, "/Uploads/Version_Korvan.txt", false, limits(64), Outcome::Failed, 0,
     "nicht vertrauenswürdig"},
    {"HostNameMismatch", Kind::OtherName, "/Uploads/Version_Korvan.txt", false, limits(64), Outcome::Failed, 0,
     "nicht vertrauenswürdig"},
    {"TextLongerThanCap", Kind::Trusted, "/big.txt", false, limits(64), Outcome::Failed, 0,
     "ist größer als erlaubt (mehr als 64 Bytes)"},
    {"StalledServer", Kind::Trusted, "/stalled.zip", true, limits(1 << 20, 1000), Outcome::Failed, 0,
     "antwortet nicht mehr"},
    {"TricklingServer", Kind::Trusted, "/trickle.zip", true, limits(1 << 20, 1000), Outcome::Failed, 0,
     "antwortet nicht mehr"},
    {"ConnectionCutMidBody", Kind::Trusted, "/cut.zip", true, limits(1 << 20), Outcome::Failed, 0, "/cut.zip"},
    {"EndlessBody", Kind::Trusted, "/endless.zip", true, limits(1 << 20), Outcome::Failed, 0,
     "ist größer als erlaubt (mehr als 1048576 Bytes)"},
    // The body stalls at once: only the announced length can end this quickly.
    {"AnnouncedLengthAboveCap", Kind::Trusted, "/huge.zip", true, limits(256 << 20, 60000), Outcome::Failed, 0,
     "ist größer als erlaubt (314572800 Bytes angekündigt"},
    {"OverallTimeout", Kind::Trusted, "/stalled.zip", true, limits(1 << 20, 60000, 500), Outcome::Failed, 0,
     "hat zu lange gedauert"},
};

class TransferCase : public TransferTest, public ::testing::WithParamInterface<Case> {};

// Runs one row from start to end: getFile() or getText() by toFile, then the outcome with its
// message, and for file rows that no partial file stays behind.
TEST_P(TransferCase, EndsAsExpected) {
  const Case& c = GetParam();
  // SetUp() has checked only the trusted server; the others may be started here for the first
  // time.
  const QString serverProblem = server(c.server).error();
  ASSERT_TRUE(serverProblem.isEmpty()) << serverProblem.toStdString();
  Transfer transfer(access(c.server));
  const QString path = QString::fromUtf8(c.path);
  const Finished finished = runToDone([&](Transfer::Done done) {
    if (c.toFile) {
      transfer.getFile(path, downloadPath(), c.limits, std::move(done));
    } else {
      transfer.getText(path, c.limits, std::move(done));
    }
  });

  // Must come first: without a Done the result is just a default value.
  ASSERT_EQ(finished.doneCalls, 1);
  const TransferResult& result = finished.result;
  const std::string message = result.message.toStdString();
  EXPECT_EQ(result.outcome, c.outcome) << message;
  EXPECT_FALSE(transfer.running());
  if (c.outcome == Outcome::HttpError) {
    EXPECT_EQ(result.httpStatus, c.httpStatus);
    EXPECT_EQ(message, c.message);
  } else if (c.outcome == Outcome::Failed) {
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  } else {
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_TRUE(result.message.isEmpty()) << message;
    EXPECT_EQ(result.body, "362");
  }
  if (c.toFile && c.outcome != Outcome::Done) {
    EXPECT_FALSE(QFile::exists(downloadPath()));
  }
}

// The row names become parts of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TransferCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(TransferTest, FileArrivesWholeWithProgressUpToItsSize) {
  Transfer transfer(access(Kind::Trusted));
  QList<std::pair<qint64, qint64>> steps;
  transfer.setProgress([&](qint64 received, qint64 total) { steps.append({received, total}); });
  const Finished finished = runToDone([&](Transfer::Done done) {
    transfer.getFile(QStringLiteral("/Uploads/KorvanV362.zip"), downloadPath(), limits(256 << 20), std::move(done));
  });

  ASSERT_EQ(finished.doneCalls, 1);
  ASSERT_EQ(finished.result.outcome, Outcome::Done) << finished.result.message.toStdString();
  EXPECT_TRUE(finished.result.body.isEmpty());
  QFile file(downloadPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Compared inside EXPECT_TRUE, so a mismatch does not print 300 KiB of binary data.
  EXPECT_TRUE(file.readAll() == packageBytes());

  ASSERT_FALSE(steps.isEmpty());
  EXPECT_EQ(steps.last(), std::make_pair(kPackageSize, kPackageSize));
  // Received bytes must grow strictly, so a repeated report of the same count fails. The last step
  // has to be (307200, 307200).
  for (qsizetype i = 1; i < steps.size(); ++i) {
    EXPECT_LT(steps[i - 1].first, steps[i].first);
    EXPECT_EQ(steps[i].second, kPackageSize);
  }
}

TEST_F(TransferTest, SendsItsHeadersAndKeepsNoCookies) {
  Transfer transfer(access(Kind::Trusted));
  // Both requests use the same Transfer: the first answer sets a cookie, and the second request is
  // the one that would send it back.
  for (const char* path : {"/cookie", "/Uploads/Version_Korvan.txt"}) {
    const Finished finished =
        runToDone([&](Transfer::Done done) { transfer.getText(QString::fromUtf8(path), limits(64), std::move(done)); });
    ASSERT_EQ(finished.result.outcome, Outcome::Done) << finished.result.message.toStdString();
  }

  // The log also holds requests of earlier tests on the shared server, so only the last entry is
  // examined.
  const QList<QJsonObject> requests = server(Kind::Trusted).requests();
  ASSERT_FALSE(requests.isEmpty());
  const QJsonObject last = requests.last();
  EXPECT_EQ(last[QStringLiteral("path")].toString(), QStringLiteral("/Uploads/Version_Korvan.txt"));
  const QJsonObject headers = last[QStringLiteral("headers")].toObject();
  EXPECT_EQ(headers[QStringLiteral("Accept")].toString(),
            QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"));
  EXPECT_EQ(headers[QStringLiteral("User-Agent")].toString(), QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
  EXPECT_EQ(headers[QStringLiteral("Accept-Encoding")].toString(), QStringLiteral("identity"));
  EXPECT_FALSE(headers.contains(QStringLiteral("Cookie")));
}

// The table's /to-plain row points to a port where nothing listens and can judge only the message.
// Here a real plain server is running, and its empty request log shows that the client never asked
// it. No other test here uses that server, so the log starts empty.
TEST_F(TransferTest, RedirectToPlainHttpNeverReachesThatServer) {
  LocalHttpsServer& plain = server(Kind::PlainHttp);
  ASSERT_TRUE(plain.error().isEmpty()) << plain.error().toStdString();
  const QString target = plain.base().toString() + QStringLiteral("/Uploads/Version_Korvan.txt");
  addRoute(QStringLiteral("/to-plain-server"),
           QJsonObject{{QStringLiteral("redirect"), target}, {QStringLiteral("status"), 302}});

  Transfer transfer(access(Kind::Trusted));
  const Finished finished =
      runToDone([&](Transfer::Done done) { transfer.getText(QStringLiteral("/to-plain-server"), limits(64), done); });

  EXPECT_EQ(finished.result.outcome, Outcome::Failed);
  EXPECT_TRUE(finished.result.message.contains(target)) << finished.result.message.toStdString();
  EXPECT_TRUE(plain.requests().isEmpty());
}

TEST_F(TransferTest, RefusesBadAddressesAndFilesLaterFromTheEventLoop) {
  // Listening briefly makes the system hand out a free port. Once closed again, the port refuses
  // the connection, which gives the unreachable case.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  const quint16 closedPort = closed.serverPort();
  closed.close();
  const QString good = server(Kind::Trusted).base().toString();
  // The folder KorvanV362.zip.folder does not exist, so the file cannot be created in it.
  const QString unwritable = downloadPath() + QStringLiteral(".folder/KorvanV362.zip");

  const struct {
    QString base;
    QString file;
    const char* message;
  } cases[] = {
      {QStringLiteral("http://127.0.0.1:9"), downloadPath(), "muss mit https:// beginnen"},
      {QStringLiteral("https://"), downloadPath(), "Adresse des Update-Servers ist ungültig"},
      {QStringLiteral("https://127.0.0.1:%1").arg(closedPort), downloadPath(),
       "Der Update-Server ist nicht erreichbar: "},
      {good, unwritable, "kann nicht angelegt werden"},
  };
  // runToDone() also checks that a refusal known at once, such as an http address, still arrives
  // through the event loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base.toStdString());
    // Left over from an earlier download: it must not survive a failed one.
    QFile stale(downloadPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("alt");
    stale.close();

    Transfer transfer(ServerAccess{QUrl(c.base), test::TestPki::instance().ca()});
    const Finished finished = runToDone([&](Transfer::Done done) {
      transfer.getFile(QStringLiteral("/Uploads/KorvanV362.zip"), c.file, limits(1 << 20), done);
    });
    EXPECT_EQ(finished.doneCalls, 1);
    EXPECT_EQ(finished.result.outcome, Outcome::Failed);
    EXPECT_TRUE(finished.result.message.contains(QString::fromUtf8(c.message)))
        << finished.result.message.toStdString();
    // For the first three rows this is the stale file, which must be gone; for the last it is the
    // path that could not be created.
    EXPECT_FALSE(QFile::exists(c.file));
  }
}

TEST_F(TransferTest, AbortFromProgressEndsOnceAndRemovesTheFile) {
  Transfer transfer(access(Kind::Trusted));
  // Aborts from inside the transfer's own callback, the awkward moment for cleaning up. The route
  // stalls after its first bytes, so the transfer cannot finish by itself before that.
  transfer.setProgress([&](qint64, qint64) { transfer.abort(); });
  const Finished finished = runToDone([&](Transfer::Done done) {
    transfer.getFile(QStringLiteral("/stalled.zip"), downloadPath(), limits(1 << 20), done);
  });

  // An abort is reported like another failure: one Done, outcome Failed, and the partial file
  // removed.
  EXPECT_EQ(finished.doneCalls, 1);
  EXPECT_EQ(finished.result.outcome, Outcome::Failed);
  EXPECT_TRUE(finished.result.message.contains(QStringLiteral("abgebrochen"))) << finished.result.message.toStdString();
  EXPECT_FALSE(transfer.running());
  EXPECT_FALSE(QFile::exists(downloadPath()));
}

TEST_F(TransferTest, DestroyingARunningTransferCallsNoDoneAndLeavesNoFile) {
  // Lives outside the block, so a Done that arrives after the destruction can still be counted.
  int doneCalls = 0;
  {
    Transfer transfer(access(Kind::Trusted));
    QEventLoop loop;
    // The first progress leaves the loop at a point where the file exists and the transfer is
    // still under way.
    transfer.setProgress([&](qint64, qint64) { loop.quit(); });
    transfer.getFile(QStringLiteral("/stalled.zip"), downloadPath(), limits(1 << 20),
                     [&](const TransferResult&) { ++doneCalls; });
    QTimer::singleShot(kGiveUpMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Without a running transfer and a file on disk, the checks after the block would prove
    // nothing.
    ASSERT_TRUE(transfer.running());
    ASSERT_TRUE(QFile::exists(downloadPath()));
  }
  // Gives a callback still in the queue its chance to run before the count is checked.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(doneCalls, 0);
  EXPECT_FALSE(QFile::exists(downloadPath()));
}

TEST_F(TransferTest, SecondRequestWhileOneRunsIsRefusedAndTheFirstGoesOn) {
  Transfer transfer(access(Kind::Trusted));
  // Declared outside the start function because its callback runs later, from the event loop.
  Finished second;
  const Finished first = runToDone([&](Transfer::Done done) {
    transfer.getText(QStringLiteral("/Uploads/Version_Korvan.txt"), limits(64), done);
    // Both requests are made before the loop runs, so the first cannot have ended yet. The second
    // gets its own Done with a failure, and the first must still deliver its text.
    transfer.getText(QStringLiteral("/Uploads/Version_Korvan.txt"), limits(64), [&](const TransferResult& result) {
      second.result = result;
      ++second.doneCalls;
    });
  });

  EXPECT_EQ(first.result.outcome, Outcome::Done) << first.result.message.toStdString();
  // The refusal is reported exactly once, to the callback of the refused call and not to that of
  // the first.
  EXPECT_EQ(second.doneCalls, 1);
  EXPECT_EQ(second.result.outcome, Outcome::Failed);
  EXPECT_TRUE(second.result.message.contains(QStringLiteral("läuft bereits")));
}

}  // namespace
}  // namespace korvan::update
