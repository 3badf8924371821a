/*
 * Checks the help pages in the program's resources and the window that displays them. A context
 * number is also a page's file name, so context 90 is read from :/help/90.html. The tests over
 * kContexts check that the topics exist, that their links resolve and that the index names each of
 * them; the last one opens a real HelpWindow.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTextBrowser>

#include "help_window.h"

using korvan::gui::HelpWindow;

namespace {

// Tab pages 70..210, the five voltage-and-current windows and the analysis
// window.
const int kContexts[] = {70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170,
                         180, 190, 200, 210, 155, 165, 185, 195, 205, 220};

// A page that cannot be opened gives an empty string, so callers check for empty text to notice a
// missing page.
QString topicText(const QString& name) {
  QFile file(QStringLiteral(":/help/") + name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

TEST(HelpTopics, EveryContextHasATopic) {
  for (int context : kContexts) EXPECT_TRUE(HelpWindow::hasTopic(context)) << context;
}

TEST(HelpTopics, LinksLeadToExistingTopics) {
  QStringList names = {QStringLiteral("index.html")};
  for (int context : kContexts) names << QStringLiteral("%1.html").arg(context);
  // Captures what stands between the quotes, and that text is looked up unchanged under :/help/. A
  // link with a fragment or to a web address would therefore fail the test.
  const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
  for (const QString& name : names) {
    const QString text = topicText(name);
    ASSERT_FALSE(text.isEmpty()) << name.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<title>"))) << name.toStdString();
    for (auto it = href.globalMatch(text); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + target))
          << name.toStdString() << " -> " << target.toStdString();
    }
  }
}

TEST(HelpTopics, OverviewLinksEveryTopic) {
  const QString index = topicText(QStringLiteral("index.html"));
  for (int context : kContexts) EXPECT_TRUE(index.contains(QStringLiteral("href=\"%1.html\"").arg(context))) << context;
}

}  // namespace

namespace {

TEST(HelpTopics, WindowShowsTheTopicOfTheContext) {
  HelpWindow window;
  ASSERT_TRUE(window.showTopic(90));
  auto* browser = window.findChild<QTextBrowser*>();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Leistungspegel in dBm")));
  // 75 is not among kContexts: an unknown context has to be reported by false.
  EXPECT_FALSE(window.showTopic(75));
  const QString folder = qEnvironmentVariable("KORVAN_SCREENSHOTS");
  if (!folder.isEmpty()) window.grab().save(folder + "/help_90.png");
}

}  // namespace
