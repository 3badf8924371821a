/*
 * Shows the help topics bundled as resources in a text browser with buttons for contents, back and
 * close. showTopic() checks that the topic exists before it touches the browser or the window, so
 * its caller can report a missing one. Closing only hides the window, which keeps its page and
 * history for the next call.
 */
#include "help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "shortcuts.h"

namespace korvan::gui {

namespace {
QString topicPath(int context) { return QStringLiteral(":/help/%1.html").arg(context); }
}  // namespace

HelpWindow::HelpWindow() : browser_(new QTextBrowser) {
  setWindowTitle(QStringLiteral("Korvan - Hilfe"));
  auto* layout = new QVBoxLayout(this);
  // One look for every topic.
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("body { font-family: sans-serif; font-size: 10pt; }"
                     "th { text-align: left; }"
                     "code { font-family: monospace; }"));
  // Links are followed inside this browser; none is passed on to the desktop.
  browser_->setOpenExternalLinks(false);
  browser_->setOpenLinks(true);
  layout->addWidget(browser_);
  auto* buttons = new QHBoxLayout;
  auto* contents = new QPushButton(QStringLiteral("Inhalt"));
  auto* back = new QPushButton(QStringLiteral("Zurück"));
  auto* close = new QPushButton(QStringLiteral("Schließen"));
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(contents, &QPushButton::clicked, this,
          [this] { browser_->setSource(QUrl(QStringLiteral("qrc:/help/index.html"))); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  resize(720, 720);
  assignMnemonics(this);
  closeOnEscape(this);
}

bool HelpWindow::hasTopic(int context) { return QFile::exists(topicPath(context)); }

bool HelpWindow::showTopic(int context) {
  if (!hasTopic(context)) return false;
  // Context 12 gives ":/help/12.html", a path QFile understands; the browser wants a URL, so the
  // prefix makes it "qrc:/help/12.html".
  browser_->setSource(QUrl(QStringLiteral("qrc") + topicPath(context)));
  show();
  raise();
  activateWindow();
  return true;
}

}  // namespace korvan::gui
