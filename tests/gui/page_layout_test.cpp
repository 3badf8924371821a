#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>

#include "desktop_support.h"
#include "field_edit.h"
#include "gui_fixture.h"
#include "registry.h"
#include "views.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

constexpr int kMostCombinations = 400;

class PageLayout : public GuiFixture {
 protected:
  // The radio groups of a page, by name, with their number of items.
  QList<std::pair<QString, int>> radioGroups(QWidget* page) const {
    QList<std::pair<QString, int>> groups;
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
      const int items = int(box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size());
      if (items > 1 && program().mainWindow().find(box->objectName())) groups.append({box->objectName(), items});
    }
    return groups;
  }

  // The first pair of shown controls of a page that overlap, as text.
  static QString overlap(QWidget* page) {
    const QList<QWidget*> leaves = shownLeaves(page);
    for (int a = 0; a < leaves.size(); ++a)
      for (int b = a + 1; b < leaves.size(); ++b)
        if (rectIn(leaves[a], page).intersects(rectIn(leaves[b], page)))
          return leaves[a]->objectName() + "/" + leaves[a]->metaObject()->className() + " and " +
                 leaves[b]->objectName() + "/" + leaves[b]->metaObject()->className();
    return {};
  }
};

// Every combination of a page's radio groups (each group on its own where
// there are too many); runs `check` in each until it returns false.
template <typename Check>
void forEachState(Program& program, const QList<std::pair<QString, int>>& groups, Check check) {
  qint64 combinations = 1;
  for (const auto& group : groups) combinations *= group.second;
  QList<QList<int>> states;
  if (combinations <= kMostCombinations) {
    QList<int> state(groups.size(), 0);
    for (qint64 n = 0; n < combinations; ++n) {
      states << state;
      for (int g = 0; g < groups.size() && ++state[g] == groups[g].second; ++g) state[g] = 0;
    }
  } else {
    for (int g = 0; g < groups.size(); ++g)
      for (int item = 0; item < groups[g].second; ++item) {
        QList<int> state(groups.size(), -1);
        state[g] = item;
        states << state;
      }
  }
  for (const QList<int>& state : states) {
    for (int g = 0; g < groups.size(); ++g)
      if (state[g] >= 0) program.mainWindow().radioGroup(groups[g].first).select(state[g]);
    QApplication::processEvents();
    if (!check()) return;
  }
}

// No shown control covers another or a drawing, in any state of a page.
TEST_F(PageLayout, NoControlsOverlapInAnyStateOfAPage) {
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    QWidget* page = window->pageContainer(i);
    forEachState(program(), radioGroups(page), [&] {
      const QString found = overlap(page);
      EXPECT_TRUE(found.isEmpty()) << "page " << i << ": " << found.toStdString();
      return found.isEmpty();
    });
  }
}

// The room a page declares, from which the main window takes its size
// before any page is built, holds the page in every state.
TEST_F(PageLayout, EveryPageFitsTheRoomItDeclares) {
  std::map<int, QSize> declared;
  RegisteredPages::forEach([&]<typename P>() { declared[tabOf<P>()] = pageViewSize<P>(); });
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    QWidget* page = window->pageContainer(i);
    forEachState(program(), radioGroups(page), [&] {
      // The least size counts too: the pages share one stack, which asks
      // for the largest least size of the pages built so far.
      const QSize wanted = page->sizeHint().expandedTo(page->minimumSizeHint());
      const bool fits = wanted.width() <= declared.at(i).width() && wanted.height() <= declared.at(i).height();
      EXPECT_TRUE(fits) << "page " << i << " wants " << wanted.width() << "x" << wanted.height() << ", declares "
                        << declared.at(i).width() << "x" << declared.at(i).height();
      return fits;
    });
  }
}

// A result longer than its field shows its leading digits.
TEST_F(PageLayout, LongResultsShowTheirStart) {
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  const QString longResult = QStringLiteral("12345678901234567890123456,789 Ohm");
  for (int i = 0; i < tabs.pages().size(); ++i) {
    tabs.select(i);
    for (FieldEdit* field : widgetsOf<FieldEdit>(window->pageContainer(i))) {
      if (!field->isReadOnly() || !field->isVisible()) continue;
      program().mainWindow().edit(field->objectName()).setText(longResult);
      EXPECT_EQ(field->text(), longResult);
      EXPECT_EQ(field->cursorPosition(), 0) << field->objectName().toStdString();
    }
  }
}

}  // namespace
