/*
 * Maps each registered page's tab and each secondary window's name to the function that fills its
 * container, and works out the room the pages need. Page builders are the buildPageView instances
 * found by walking RegisteredPages, while window builders are listed by name. Each map is built on
 * the first call and kept, so the returned references stay valid.
 */
#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "registry.h"
#include "views.h"

namespace korvan::gui {

void buildInfoView(QWidget* container, Program& program);
void buildOptionsView(QWidget* container, Program& program);
void buildViWindowView(QWidget* container, Program& program, const QString& formName);
void buildUpdateView(QWidget* container, Program& program);
void buildAnalysisView(QWidget* container, Program& program);

namespace {
// formName is captured by value because the builder in the map outlives this call.
ViewBuilder viWindowView(const QString& formName) {
  return [formName](QWidget* container, Program& program) { buildViWindowView(container, program, formName); };
}
}  // namespace

const std::map<int, ViewBuilder>& pageViewBuilders() {
  static const std::map<int, ViewBuilder> builders = [] {
    std::map<int, ViewBuilder> map;
    // emplace keeps the first entry: a second page with the same tab would be dropped without
    // notice.
    RegisteredPages::forEach([&]<typename P>() { map.emplace(tabOf<P>(), &buildPageView<P>); });
    return map;
  }();
  return builders;
}

QSize largestPageViewSize(const QFont& font) {
  QSize largest;
  // Width and height are maximised separately: 800 x 300 and 500 x 400 give 800 x 400.
  RegisteredPages::forEach([&]<typename P>() { largest = largest.expandedTo(pageViewSize<P>()); });
  // Fields and drawings keep their size in a larger font, the texts grow:
  // growing all of the page with the font leaves it room to spare.
  const qreal growth = std::max(1.0, qreal(QFontMetrics(font).height()) / kReferenceFontHeight);
  // growth is at least 1, so a small font never shrinks the page; 1.25 turns 960 x 570 into 1200 x
  // 713.
  return (QSizeF(largest) * growth).toSize();
}

const std::map<QString, ViewBuilder>& windowViewBuilders() {
  static const std::map<QString, ViewBuilder> builders = {
      {"Form2", buildInfoView},         {"Form3", buildOptionsView},      {"Form4", viWindowView("Form4")},
      {"Form5", viWindowView("Form5")}, {"Form6", viWindowView("Form6")}, {"Form7", viWindowView("Form7")},
      {"Form8", viWindowView("Form8")}, {"Form9", buildUpdateView},       {"Analyse", buildAnalysisView},
  };
  return builders;
}

bool isResizableWindow(const QString& name) { return name == QLatin1String("Analyse"); }

}  // namespace korvan::gui
