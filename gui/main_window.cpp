#include "main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "binder.h"
#include "ok_icon.h"
#include "program.h"
#include "screen_fit.h"
#include "shortcuts.h"
#include "views.h"

namespace korvan::gui {

namespace {
constexpr int kTabsPerRow = 5;
constexpr QSize kWindowSize(940, 660);
}  // namespace

MainWindow::MainWindow(Program& program) : FormWindow(program.mainWindow()), program_(program) {
  onCloseRequest = [this] { program_.close(); };
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(createPageSelector());

  Binder binder(program.mainWindow());
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(binder.button("Button6"));
  buttons->addWidget(binder.button("Button4"));
  buttons->addStretch();
  buttons->addWidget(binder.button("B_Hilfe"));
  QPushButton* done = binder.button("BitBtn2");
  done->setIcon(okIcon(*style()));
  buttons->addWidget(done);
  layout->addLayout(buttons);
  setFixedSize(kWindowSize);
  mainMnemonics_ = assignMnemonics(this);
  installTabKeys(this, [&tabs = program.mainWindow().pageControl("PageControl1")](int step) {
    tabs.select((tabs.pageIndex() + step + tabs.pages().size()) % tabs.pages().size());
  });

  // The main window sees F1 before any of its controls.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, [this] { program_.helpKey(); });

  for (Form* form : program.forms()) {
    if (form == &program.mainWindow()) continue;
    const auto& builders = windowViewBuilders();
    const auto it = builders.find(form->name());
    ViewBuilder build = it == builders.end() ? ViewBuilder() : it->second;
    hosts_.push_back(std::make_unique<WindowHost>(
        *form,
        [build, &program](QWidget* window) {
          if (build) build(window, program);
        },
        this));
  }

  Form& options = program.form("Form3");
  stayOnTopObserver_ = options.checkBox("CB_Vordergrund").addObserver([this] { applyStayOnTop(); });
  qApp->installEventFilter(this);

  watch(program.mainWindow(), this, [this] { refreshFromModel(); });
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  program_.form("Form3").checkBox("CB_Vordergrund").removeObserver(stayOnTopObserver_);
}

QWidget* MainWindow::createPageSelector() {
  PageControl& tabs = program_.mainWindow().pageControl("PageControl1");
  // In the window from the start: the first page is built below, and moving
  // a built page into the window would pass fonts and style down its whole
  // tree a second time.
  auto* box = new QWidget(this);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // The fifteen tabs in three rows, as the pages do not fit one row. The
  // style sheet stays on this strip: on the box it would put every control of
  // every page under the slower style-sheet style.
  auto* strip = new QWidget;
  strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* grid = new QGridLayout(strip);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  tabButtons_ = new QButtonGroup(box);
  for (int i = 0; i < tabs.pages().size(); ++i) {
    auto* button = new QToolButton;
    button->setText(tabs.pages()[i]);
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setObjectName(QStringLiteral("tab%1").arg(i));
    tabButtons_->addButton(button, i);
    grid->addWidget(button, i / kTabsPerRow, i % kTabsPerRow);
  }
  layout->addWidget(strip);
  strip->setStyleSheet(
      QStringLiteral("QToolButton { border: 1px solid palette(mid); border-top-left-radius: 4px;"
                     " border-top-right-radius: 4px; background: palette(button); padding: 3px 6px; }"
                     "QToolButton:hover { background: palette(light); }"
                     "QToolButton:checked { background: palette(base); font-weight: bold; }"));

  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  auto* frameLayout = new QVBoxLayout(frame);
  stack_ = new QStackedWidget;
  frameLayout->addWidget(scrollingArea(stack_));
  for (int i = 0; i < tabs.pages().size(); ++i) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page%1").arg(i));
    pages_.append(page);
    stack_->addWidget(page);
  }
  built_.assign(pages_.size(), false);
  layout->addWidget(frame, 1);

  connect(tabButtons_, &QButtonGroup::idClicked, this, [&tabs](int index) { tabs.select(index); });
  watch(tabs, box, [this, &tabs] {
    const int index = tabs.pageIndex();
    ensurePageBuilt(index);
    stack_->setCurrentIndex(index);
    if (QAbstractButton* button = tabButtons_->button(index)) button->setChecked(true);
  });
  return box;
}

void MainWindow::ensurePageBuilt(int index) {
  if (index < 0 || index >= pages_.size() || built_[index]) return;
  built_[index] = true;
  const auto& builders = pageViewBuilders();
  const auto it = builders.find(index);
  if (it != builders.end()) {
    it->second(pages_[index], program_);
    assignMnemonics(pages_[index], mainMnemonics_);
  } else {
    auto* layout = new QVBoxLayout(pages_[index]);
    auto* note = new QLabel(QStringLiteral("Diese Seite steht in dieser Version noch nicht zur Verfügung."));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
  }
}

void MainWindow::applyStayOnTop() {
  const bool onTop = program_.form("Form3").checkBox("CB_Vordergrund").checked();
  if (onTop == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (program_.mainWindow().shown()) show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Hints of the main window's controls only when "Kurzhinweise anzeigen" is on.
  if (event->type() == QEvent::ToolTip) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this && !program_.form("Form3").checkBox("CBKurzhinweise").checked()) return true;
  }
  return FormWindow::eventFilter(watched, event);
}

}  // namespace korvan::gui
