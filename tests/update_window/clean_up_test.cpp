// "Fertig" removes what the download put into the shared Temp folder, and
// nothing else: afterwards Temp holds exactly what it held before.

#include <QDir>
#include <QFile>

#include "update_window_fixture.h"

namespace korvan::update_window {
namespace {

using CleanUp = UpdateWindowTest;

// A missing folder gives an empty list just as an empty one does, so the test has to ask
// separately whether Temp exists.
QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST_F(CleanUp, TempHoldsWhatItHeldBefore) {
  struct Case {
    const char* title;
    bool tempExisted;
    // False serves a signature with one bit flipped, so the package is refused after it was
    // fetched.
    bool signedWell;
    QStringList steps;
  };
  const Case cases[] = {
      {"after a download, Temp there before", true, true, {"click Update_B_Download"}},
      {"after a download, no Temp before", false, true, {"click Update_B_Download"}},
      {"after the installation", false, true, {"click Update_B_Download", "click Update_B_Install"}},
      {"after a refused package", true, false, {"click Update_B_Download"}},
      {"after a refused package, no Temp before", false, false, {"click Update_B_Download"}},
  };
  serveVersion("362");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Clears what the case before left, so that tempExisted alone decides whether Temp is there.
    QDir(temp()).removeRecursively();
    if (c.tempExisted) {
      ASSERT_TRUE(QDir().mkpath(temp() + "/eigener Ordner"));
      QFile foreign(temp() + "/fremd.zip");
      ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
      foreign.write("gehört dem Benutzer");
    }
    // Taken before the window runs; both the user's folder and the foreign zip have to be in the
    // list again at the end.
    const QStringList before = entriesOf(temp());
    const QByteArray zip = packageFor("362");
    serve("Uploads/KorvanV362.zip", zip);
    serve("Uploads/KorvanV362.zip.sig", c.signedWell ? sign(zip) : flipBit(sign(zip), 0, 0));

    const QStringList lines = run(kOpenUpdateWindow + c.steps + QStringList{"click Form9.Button1", "print Form9"});
    EXPECT_EQ(printedIn(lines, "Form9"), "0");
    // If the download had to create Temp, the folder itself must go too; comparing the entries
    // alone would accept an empty one left behind.
    EXPECT_EQ(QFileInfo::exists(temp()), c.tempExisted);
    EXPECT_EQ(entriesOf(temp()), before);
  }
}

}  // namespace
}  // namespace korvan::update_window
