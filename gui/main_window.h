#pragma once

#include <QList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "form_window.h"

class QButtonGroup;
class QScrollArea;
class QStackedWidget;

namespace korvan {
class Program;
}

namespace korvan::gui {

// The main window: the fifteen pages, built when first shown, the bottom
// buttons, and the secondary windows' hosts.
class MainWindow : public FormWindow {
 public:
  // beforeFirstMeasure runs once, before the window first measures a text.
  explicit MainWindow(Program& program, std::function<void()> beforeFirstMeasure = {});
  ~MainWindow() override;

  // Builds the page of tab `index` if it has not been built yet.
  void ensurePageBuilt(int index);
  QWidget* pageContainer(int index) const { return pages_.value(index); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void framed() override;
  void setVisible(bool visible) override;

 private:
  QWidget* createPageSelector();
  void sizeForPages();
  void applyStayOnTop();
  // The shown page's first input field takes the keyboard focus.
  void focusFirstField();
  // Where the settings file put it if that is on a screen, else centred.
  void placeOnScreen();
  QPoint placeFor(QSize frame) const;

  Program& program_;
  QButtonGroup* tabButtons_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QScrollArea* pageArea_ = nullptr;
  std::function<void()> beforeFirstMeasure_;
  bool sized_ = false;
  bool placed_ = false;
  std::optional<QPoint> storedPlace_;  // from the settings file
  int focusedPage_ = -1;               // the page whose first field last took the focus
  QList<QWidget*> pages_;
  std::vector<bool> built_;
  std::vector<std::unique_ptr<WindowHost>> hosts_;
  int stayOnTopObserver_ = 0;
  QString mainMnemonics_;  // letters of the buttons below the pages
};

}  // namespace korvan::gui
