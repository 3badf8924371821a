// The Info dialog: its texts, the note/helpers toggle, the links to the
// author and the way back to the main window and on to the update window.

#include "info.h"

#include <QUrl>
#include <QUrlQuery>

#include "program_fixture.h"
#include "version.h"

namespace korvan::test {
namespace {

using korvan::testing::ProgramFixture;

// Reaches the dialog the way a user does, through a button of the main window, and finds every
// control by its name.
class InfoDialog : public ProgramFixture {
 protected:
  Form& dialog() const { return form("Form2"); }
  void openDialog() { main().button("Button4").click(); }
  // Uses the general lookup because labels are clicked as well as buttons: the two links are
  // labels.
  void click(const QString& name) { dialog().find(name)->click(); }
  QString caption(const QString& name) const { return dialog().label(name).caption(); }
  QString creditsCaption() const { return dialog().button("Credits").caption(); }
  bool noteVisible() const { return dialog().memo("Memo1").visible(); }
  bool listVisible() const { return dialog().memo("LBCredits1").visible(); }
};

TEST_F(InfoDialog, ShowsNameVersionBuildAndTheNote) {
  // The form can be asked before it is opened; it exists from the start and is merely hidden.
  EXPECT_FALSE(dialog().shown());
  openDialog();
  ASSERT_TRUE(dialog().shown());
  EXPECT_EQ(dialog().caption(), " Info");
  EXPECT_EQ(caption("StaticText3"), "Rivezod");
  EXPECT_EQ(caption("StaticText1"), "Korvan");
  EXPECT_EQ(caption("StaticText2"), "Programmversion 3.6.1");
  // Compared with the constant, not with a literal date, so the test holds for any build.
  EXPECT_EQ(caption("StaticText4"), QStringLiteral(" Build: ") + kBuildDate);
  EXPECT_EQ(dialog().memo("Memo1").lines(), QStringList({" Dieses Programm ist leider nicht fehlerfrei!", "",
                                                         " Fehlermeldungen oder Anregungen zur Verbesserung ",
                                                         " bitte, per E-Mail, an den Autor senden. Danke"}));
  const QStringList credits = dialog().memo("LBCredits1").lines();
  // Has to stop the test on failure, since the next lines index into the list. More than two lines
  // means that something follows the two-line heading.
  ASSERT_GT(credits.size(), 2);
  EXPECT_EQ(credits[0], "Mein Dank für die Unterstützung bei der ");
  EXPECT_EQ(credits[1], "Programmierung geht an nachfolgende OM:");
  EXPECT_EQ(dialog().button("Update_B_Updates").caption(), "nach Updates suchen");
  EXPECT_EQ(caption("L_HomePage"), "Web Seite des Autors");
  EXPECT_EQ(caption("L_EMail"), "E-Mail an den Autor senden");
  EXPECT_EQ(dialog().button("OK").caption(), "Schliessen");
  EXPECT_TRUE(noteVisible());
  EXPECT_FALSE(listVisible());
  // This first caption differs from the one the toggle writes later: after two clicks the button
  // reads "Credits", not "Danke".
  EXPECT_EQ(creditsCaption(), "Danke");
}

TEST_F(InfoDialog, CreditsButtonTogglesAndNamesWhatComesNext) {
  openDialog();
  struct Step {
    bool list;
    const char* caption;
  };
  // The caption names what the next click will bring: while the list is visible the button offers
  // the note, and the other way round. Four clicks go through the cycle twice.
  const Step steps[] = {{true, "Hinweis"}, {false, "Credits"}, {true, "Hinweis"}, {false, "Credits"}};
  for (const Step& step : steps) {
    click("Credits");
    SCOPED_TRACE(step.caption);
    EXPECT_EQ(listVisible(), step.list);
    EXPECT_EQ(noteVisible(), !step.list);
    EXPECT_EQ(creditsCaption(), step.caption);
  }
}

TEST_F(InfoDialog, ClosingKeepsTheToggleButEachShowingRewritesTheBuild) {
  openDialog();
  click("Credits");
  // Spoils the build text, so that finding it correct after the second opening proves it was
  // written again.
  dialog().label("StaticText4").setCaption("verändert");
  click("OK");
  EXPECT_FALSE(dialog().shown());
  openDialog();
  // The list chosen before closing is still visible, so opening must not reset the toggle.
  EXPECT_TRUE(listVisible());
  EXPECT_EQ(creditsCaption(), "Hinweis");
  EXPECT_EQ(caption("StaticText4"), QStringLiteral(" Build: ") + kBuildDate);
}

TEST_F(InfoDialog, CloseBringsTheMainWindowForwardBeforeHiding) {
  openDialog();
  // Views raise a shown window whenever it reports a change; record what
  // the dialog was at that moment.
  QList<bool> dialogShownWhenMainRaised;
  // Registered after the dialog is open, so only changes caused by the closing click are recorded.
  main().addObserver([&] { dialogShownWhenMainRaised << dialog().shown(); });
  click("OK");
  // Exactly one entry, and it is true: the main window reported its change once, while the dialog
  // was still visible. Hiding the dialog first would record false.
  EXPECT_EQ(dialogShownWhenMainRaised, QList<bool>{true});
  EXPECT_TRUE(main().shown());
  EXPECT_FALSE(dialog().shown());
}

TEST_F(InfoDialog, UpdateButtonShowsTheUpdateWindowBesideTheDialog) {
  openDialog();
  click("Update_B_Updates");
  EXPECT_TRUE(form("Form9").shown());
  EXPECT_TRUE(dialog().shown());
  // This shown() is the fixture's list of texts put before the user, not the visibility of a form.
  EXPECT_TRUE(shown().isEmpty()) << shown().join("; ").toStdString();
}

TEST_F(InfoDialog, LinksOpenTheWebPageAndAPreparedMail) {
  openDialog();
  click("L_HomePage");
  click("L_EMail");
  // Stops the test here if a link did not open, because both entries are indexed next.
  ASSERT_EQ(ui().urls.size(), 2);
  EXPECT_EQ(ui().urls[0], Info::webPage());
  EXPECT_TRUE(QUrl(Info::webPage(), QUrl::StrictMode).isValid());
  EXPECT_EQ(ui().urls[1], Info::mailText());
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_TRUE(ui().messages.isEmpty());
}

// Without a browser or a mail program the user is told the address.
TEST_F(InfoDialog, LinksWithoutAProgramShowTheAddress) {
  openDialog();
  // Makes the recording interface answer that no address could be opened, which leads the same two
  // clicks to the messages.
  ui().urlsOpen = false;
  click("L_HomePage");
  click("L_EMail");
  ASSERT_EQ(ui().messages.size(), 2);
  EXPECT_EQ(ui().messages[0],
            "Es wurde kein Programm gefunden, das die Web-Seite öffnen kann.\rDie Adresse lautet:\r" + Info::webPage());
  EXPECT_EQ(ui().messages[1],
            "Es wurde kein E-Mail-Programm gefunden.\rBitte schreiben Sie an:\r" + Info::mailAddress());
  EXPECT_TRUE(shown().isEmpty());
  // A failed link leaves the dialog open.
  EXPECT_TRUE(dialog().shown());
}

// What a mail program makes of the prepared text: the address, the subject
// and a body whose encoded line breaks leave three empty lines after each
// question.
TEST_F(InfoDialog, MailTextCarriesAddressSubjectAndBody) {
  const QString text = Info::mailText();
  EXPECT_TRUE(text.contains(QStringLiteral(" ?Subject= Korvan V3.6.1    Build vom:  ") + kBuildDate + "&Body="));
  // The prepared text contains plain blanks, so it is read in tolerant mode, unlike the web
  // address, which must pass the strict one.
  const QUrl url(text, QUrl::TolerantMode);
  ASSERT_TRUE(url.isValid());
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_TRUE(url.path().trimmed().contains('@')) << url.path().toStdString();
  // The blank before the question mark becomes part of the path. The comparison allows exactly
  // that one at the end and none in front.
  EXPECT_EQ(url.path(), url.path().trimmed() + " ");
  const QUrlQuery query(url);
  EXPECT_EQ(query.queryItemValue("Subject", QUrl::FullyDecoded),
            QStringLiteral(" Korvan V3.6.1    Build vom:  ") + kBuildDate);
  // Full decoding is needed to compare with real line breaks; the default form of the query would
  // leave them percent-encoded.
  EXPECT_EQ(query.queryItemValue("Body", QUrl::FullyDecoded),
            "Bitte eine kurze Beschreibung des Fehler:\r\n\r\n\r\n\r\n"
            "Was soll am Programm verbessert werden?\r\n\r\n\r\n\r\nAnregungen ...:");
}

}  // namespace
}  // namespace korvan::test
