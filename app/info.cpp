/*
 * Fills the Info dialog with labels, memos and buttons and answers their clicks. The constructor
 * binds the handlers through lambdas that capture this, so the object has to stay in place for as
 * long as the dialog can call them. Handlers look controls up again by the name given in the
 * constructor, so a renamed control must be renamed in both places. The static text functions feed
 * both the links and the messages shown when a link cannot be opened.
 */
#include "info.h"

#include "author.h"
#include "version.h"

namespace korvan {

namespace {

// Used by the constructor and by FormShow, so both give StaticText4 the same caption.
QString buildText() { return QStringLiteral(" Build: ") + QString::fromUtf8(kBuildDate); }

const QStringList kNote = {
    " Dieses Programm ist leider nicht fehlerfrei!",
    "",
    " Fehlermeldungen oder Anregungen zur Verbesserung ",
    " bitte, per E-Mail, an den Autor senden. Danke",
};

const QStringList kCredits = {
    "Mein Dank für die Unterstützung bei der ",
    "Programmierung geht an nachfolgende OM:",
    "",
    "Anton - Prüfung der Anpassnetzwerke",
    "Berta - Messungen an Dämpfungsgliedern",
    "Carl - Test des VSWR-Rechners",
    "Dora - Hilfetexte und Rechtschreibung",
};

}  // namespace

// The context and the three forms are kept as references, so they must outlive this object.
Info::Info(Context& context, Form& dialog, Form& mainWindow, Form& updateWindow)
    : context_(context), dialog_(dialog), main_(mainWindow), updateWindow_(updateWindow) {
  dialog.onShow = [this] { FormShow(); };
  dialog.add<Label>("StaticText3", "Rivezod");
  dialog.add<Label>("StaticText1", "Korvan");
  dialog.add<Label>("StaticText2", QStringLiteral("Programmversion ") + QString::fromUtf8(kVersionText));
  dialog.add<Label>("StaticText4", buildText());
  dialog.add<Memo>("Memo1", kNote);
  // Starts hidden, so the first CreditsClick finds it invisible and shows it in place of Memo1.
  dialog.add<Memo>("LBCredits1", kCredits).setVisible(false);
  dialog.add<Button>("Credits", "Danke").onClick = [this] { CreditsClick(); };
  dialog.add<Button>("Update_B_Updates", "nach Updates suchen").onClick = [this] { Update_B_UpdatesClick(); };
  dialog.add<Label>("L_HomePage", "Web Seite des Autors").onClick = [this] { L_HomePageClick(); };
  dialog.add<Label>("L_EMail", "E-Mail an den Autor senden").onClick = [this] { L_EMailClick(); };
  dialog.add<Button>("OK", "Schliessen").onClick = [this] { OKClick(); };
}

QString Info::mailText() {
  // The blank before "?" and the runs of blanks in the subject belong to the text.
  const QString subject = QStringLiteral("mailto:") + mailAddress() + QStringLiteral(" ?Subject= Korvan V") +
                          QString::fromUtf8(kVersionText) + QStringLiteral("    Build vom:  ") +
                          QString::fromUtf8(kBuildDate);
  // "&Body=" continues the query that "?Subject=" opened. %0D%0A is an encoded line break: the
  // first of four ends the line, and the other three leave blank lines to write in.
  const QString body = QStringLiteral(
      "&Body=Bitte eine kurze Beschreibung des Fehler:%0D%0A%0D%0A%0D%0A%0D%0A"
      "Was soll am Programm verbessert werden?%0D%0A%0D%0A%0D%0A%0D%0AAnregungen ...:");
  return subject + body;
}

QString Info::webPage() { return QString::fromUtf8(kAuthorWebPage); }

QString Info::mailAddress() { return QString::fromUtf8(kAuthorMail); }

void Info::FormShow() { dialog_.label("StaticText4").setCaption(buildText()); }

// The visibility of LBCredits1 is the whole state of the switch and is read before it changes.
// While it is hidden, showNote is false, so the credits appear and Memo1 goes; the next click
// reverses both.
void Info::CreditsClick() {
  Memo& credits = dialog_.memo("LBCredits1");
  // The caption names what the next click shows.
  const bool showNote = credits.visible();
  credits.setVisible(!showNote);
  dialog_.memo("Memo1").setVisible(showNote);
  dialog_.button("Credits").setCaption(showNote ? "Credits" : "Hinweis");
}

// Without a mail program or a browser the user still gets the address.
void Info::L_EMailClick() {
  // The link takes the whole mailto text, while the message shows the bare address that can be
  // typed by hand.
  if (!context_.ui().openUrl(mailText()))
    context_.ui().message(QStringLiteral("Es wurde kein E-Mail-Programm gefunden.\rBitte schreiben Sie an:\r") +
                          mailAddress());
}

void Info::L_HomePageClick() {
  if (!context_.ui().openUrl(webPage()))
    context_.ui().message(QStringLiteral("Es wurde kein Programm gefunden, das die Web-Seite öffnen kann.\r"
                                         "Die Adresse lautet:\r") +
                          webPage());
}

void Info::Update_B_UpdatesClick() { updateWindow_.show(); }

void Info::OKClick() {
  // Shown before the dialog hides, so the main window is already up when the dialog goes.
  main_.show();
  dialog_.hide();
}

}  // namespace korvan
