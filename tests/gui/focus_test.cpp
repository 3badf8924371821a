// Keyboard-only use: every control the Tab key reaches shows that it has the
// focus.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include "gui_fixture.h"

using namespace korvan;
using namespace korvan::gui;
using namespace korvan::gui::testing;

namespace {

constexpr int kMostTabStops = 200;

QString describe(const QWidget* widget) { return widget->objectName() + "/" + widget->metaObject()->className(); }

class FocusShown : public GuiFixture {
 protected:
  // Tabs once round `window`; each control reached must look different with
  // the focus than after the focus has moved on.
  void expectFocusShownOnEveryTabStop(QWidget* window, const QString& where) {
    QApplication::setActiveWindow(window);
    window->activateWindow();
    QWidget* first = nullptr;
    QList<std::pair<QWidget*, QImage>> focused;
    for (int step = 0; step < kMostTabStops; ++step) {
      QWidget* current = QApplication::focusWidget();
      QTest::keyClick(current ? current : window, Qt::Key_Tab);
      QWidget* reached = QApplication::focusWidget();
      ASSERT_NE(reached, nullptr) << where.toStdString();
      if (reached == first) break;
      if (!first) first = reached;
      focused.append({reached, reached->grab().toImage()});
    }
    ASSERT_FALSE(focused.isEmpty()) << where.toStdString();
    // The focus is now on the first stop: compare the others without it,
    // then the first with the focus on the second.
    if (focused.size() > 1) focused[1].first->setFocus(Qt::TabFocusReason);
    for (const auto& [widget, withFocus] : focused) {
      if (widget == QApplication::focusWidget()) first->setFocus(Qt::TabFocusReason);
      EXPECT_NE(widget->grab().toImage(), withFocus) << where.toStdString() << ": " << describe(widget).toStdString();
    }
  }
};

TEST_F(FocusShown, InTheMainWindowOnSeveralPages) {
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  for (const int page : {0, 5, 6, 10, 13}) {
    tabs.select(page);
    QApplication::processEvents();
    expectFocusShownOnEveryTabStop(window.get(), QStringLiteral("page %1").arg(page));
  }
}

TEST_F(FocusShown, InTheOptionsInfoAndVoltageAndCurrentWindows) {
  for (const char* name : {"Form3", "Form2", "Form6"}) {
    program().form(name).show();
    QApplication::processEvents();
    QWidget* w = topLevel(name);
    ASSERT_NE(w, nullptr) << name;
    expectFocusShownOnEveryTabStop(w, name);
    program().form(name).hide();
  }
}

}  // namespace

namespace {

// The field that has the focus in the main window, with all its text
// selected, on the page shown.
class FirstFieldFocus : public GuiFixture {
 protected:
  QLineEdit* focusedField(int page) {
    auto* field = qobject_cast<QLineEdit*>(window->focusWidget());
    if (!field) return nullptr;
    EXPECT_TRUE(window->pageContainer(page)->isAncestorOf(field)) << field->objectName().toStdString();
    EXPECT_FALSE(field->isReadOnly()) << field->objectName().toStdString();
    EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
    EXPECT_EQ(field->selectedText(), field->text()) << field->objectName().toStdString();
    return field;
  }
};

TEST_F(FirstFieldFocus, AfterTheStartTypingReplacesTheFirstFieldsValue) {
  QApplication::processEvents();
  QApplication::setActiveWindow(window.get());
  QLineEdit* field = focusedField(0);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key_5);
  EXPECT_EQ(field->text(), QStringLiteral("5"));
}

TEST_F(FirstFieldFocus, AfterEveryChangeOfPage) {
  PageControl& tabs = program().mainWindow().pageControl("PageControl1");
  const struct {
    int page;
    const char* field;
  } expected[] = {{2, "dBm_E_dB"}, {4, "XL_E_F"}, {10, "R_E_Z1"}, {11, "L_E_F"}, {14, "VSWR_E_SWR"}};
  for (const auto& c : expected) {
    tabs.select(c.page);
    QLineEdit* field = focusedField(c.page);
    ASSERT_NE(field, nullptr) << "page " << c.page;
    EXPECT_EQ(field->objectName(), QString(c.field)) << "page " << c.page;
  }
  // Every page, by the keys as well.
  QApplication::setActiveWindow(window.get());
  for (int i = 0; i < tabs.pages().size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    const int page = tabs.pageIndex();
    EXPECT_NE(focusedField(page), nullptr) << "page " << page;
  }
}

}  // namespace
