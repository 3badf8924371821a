#include "main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFocusRect>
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

// A page tab: a rounded-top box in the palette's colours, the chosen one in
// the base colour with bold text. Painted here rather than by a style sheet,
// which would put the strip under the style-sheet style: slow to set up at
// every start for fifteen buttons.
class PageTabButton : public QAbstractButton {
 public:
  explicit PageTabButton(const QString& text) {
    setText(text);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

  // Layouts ask for the size many times while the window is set up; the
  // caption never changes, so it is measured once per font.
  QSize sizeHint() const override {
    if (!sizeHint_.isValid()) {
      const QFontMetrics metrics = fontMetrics();
      // A space either side and three pixels of slack, as the style-sheet tabs had.
      sizeHint_ = {
          metrics.horizontalAdvance(text()) + 2 * metrics.horizontalAdvance(u' ') + kSlack + 2 * (kPaddingX + kBorder),
          metrics.height() + kSlack + 2 * (kPaddingY + kBorder)};
    }
    return sizeHint_;
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange) forgetMeasures();
    QAbstractButton::changeEvent(event);
  }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QColor fill = palette().color(isChecked()                   ? QPalette::Base
                                        : underMouse() && isEnabled() ? QPalette::Light
                                                                      : QPalette::Button);
    const QColor border = palette().color(QPalette::Mid);
    const int w = width();
    const int h = height();

    // The top corners rounded off pixel by pixel: smoothing them with a
    // path cost more than all the rest of the strip.
    static constexpr int kCornerInset[] = {3, 2, 1};
    for (int row = 0; row < int(std::size(kCornerInset)); ++row) {
      const int inset = kCornerInset[row];
      painter.fillRect(inset + 1, row + 1, w - 2 * inset - 2, 1, fill);
      painter.fillRect(inset, row, 1, 1, border);
      painter.fillRect(w - 1 - inset, row, 1, 1, border);
    }
    painter.fillRect(4, 0, w - 8, 1, border);
    const int straight = int(std::size(kCornerInset));
    painter.fillRect(1, straight, w - 2, h - straight - 1, fill);
    painter.fillRect(0, straight, 1, h - straight, border);
    painter.fillRect(w - 1, straight, 1, h - straight, border);
    painter.fillRect(0, h - 1, w, 1, border);

    QFont textFont = font();
    textFont.setBold(isChecked());
    const QFontMetrics metrics(textFont);
    int& textWidth = textWidth_[isChecked() ? 1 : 0];
    if (textWidth < 0) textWidth = metrics.horizontalAdvance(text());
    painter.setFont(textFont);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(QPoint((w - textWidth) / 2, (h - metrics.height()) / 2 + metrics.ascent()), text());
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect().adjusted(3, 3, -3, -3);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }

 private:
  void forgetMeasures() {
    sizeHint_ = QSize();
    textWidth_[0] = textWidth_[1] = -1;
  }

  static constexpr int kBorder = 1;
  static constexpr int kPaddingX = 6;
  static constexpr int kPaddingY = 3;
  static constexpr int kSlack = 3;
  mutable QSize sizeHint_;
  int textWidth_[2] = {-1, -1};
};
}  // namespace

MainWindow::MainWindow(Program& program, std::function<void()> beforeFirstMeasure)
    : FormWindow(program.mainWindow()), program_(program), beforeFirstMeasure_(std::move(beforeFirstMeasure)) {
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
  done->setIcon(okIcon());
  buttons->addWidget(done);
  layout->addLayout(buttons);
  mainMnemonics_ = assignMnemonics(this);
  installTabKeys(this, [&tabs = program.mainWindow().pageControl("PageControl1")](int step) {
    tabs.select((tabs.pageIndex() + step + tabs.pages().size()) % tabs.pages().size());
  });

  helpOnF1(this, [this] { program_.helpKey(); });

  const WindowHost* infoHost = nullptr;
  for (Form* form : program.forms()) {
    if (form == &program.mainWindow()) continue;
    const auto& builders = windowViewBuilders();
    const auto it = builders.find(form->name());
    ViewBuilder build = it == builders.end() ? ViewBuilder() : it->second;
    // The update window is opened from the Info dialog and goes beside it.
    const WindowHost* info = form->name() == QLatin1String("Form9") ? infoHost : nullptr;
    hosts_.push_back(std::make_unique<WindowHost>(
        *form,
        [build, &program](QWidget* window) {
          if (build) build(window, program);
        },
        [this, info]() -> QWidget* {
          if (info && info->window() && info->window()->isVisible()) return info->window();
          return this;
        }));
    if (form->name() == QLatin1String("Form2")) infoHost = hosts_.back().get();
  }

  Form& options = program.form("Form3");
  stayOnTopObserver_ = options.checkBox("CB_Vordergrund").addObserver([this] { applyStayOnTop(); });
  qApp->installEventFilter(this);

  // Sized when first shown: nothing before needs the fonts, which are still
  // being read while the program loads its values.
  watch(program.mainWindow(), this, [this] {
    if (program_.mainWindow().shown()) sizeForPages();
    refreshFromModel();
  });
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

  // The fifteen tabs in three rows, as the pages do not fit one row.
  auto* strip = new QWidget;
  strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* grid = new QGridLayout(strip);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  tabButtons_ = new QButtonGroup(box);
  for (int i = 0; i < tabs.pages().size(); ++i) {
    auto* button = new PageTabButton(tabs.pages()[i]);
    button->setObjectName(QStringLiteral("tab%1").arg(i));
    tabButtons_->addButton(button, i);
    grid->addWidget(button, i / kTabsPerRow, i % kTabsPerRow);
  }
  layout->addWidget(strip);

  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  auto* frameLayout = new QVBoxLayout(frame);
  stack_ = new QStackedWidget;
  pageArea_ = scrollingArea(stack_);
  frameLayout->addWidget(pageArea_);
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
    // Before the window is shown the start-up may still change the tab:
    // only the page shown first is built, when the window appears.
    if (isVisible()) ensurePageBuilt(index);
    stack_->setCurrentIndex(index);
    if (QAbstractButton* button = tabButtons_->button(index)) button->setChecked(true);
  });
  return box;
}

void MainWindow::sizeForPages() {
  if (sized_) return;
  sized_ = true;
  if (beforeFirstMeasure_) beforeFirstMeasure_();
  // Room for the largest page: no page scrolls unless the screen is too small.
  setRoom(pageArea_, largestPageViewSize(font()));
  setFixedSize(sizeHint());
}

void MainWindow::setVisible(bool visible) {
  // The page shown first is built just before the window appears, not in
  // its show event: widgets added to a window already shown are each shown
  // later on their own, laying out the whole window again every time.
  if (visible && !isVisible()) {
    sizeForPages();
    ensurePageBuilt(stack_->currentIndex());
  }
  FormWindow::setVisible(visible);
}

void MainWindow::ensurePageBuilt(int index) {
  if (index < 0 || index >= pages_.size() || built_[index]) return;
  built_[index] = true;
  const auto& builders = pageViewBuilders();
  // Every tab has a registered page, and every page a view.
  builders.at(index)(pages_[index], program_);
  assignMnemonics(pages_[index], mainMnemonics_);
}

void MainWindow::applyStayOnTop() {
  const bool onTop = program_.form("Form3").checkBox("CB_Vordergrund").checked();
  if (onTop == bool(windowFlags() & Qt::WindowStaysOnTopHint)) return;
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (program_.mainWindow().shown()) show();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Hints of the main window's controls only when "Kurzhinweise anzeigen" is
  // on.
  if (event->type() == QEvent::ToolTip) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this && !program_.form("Form3").checkBox("CBKurzhinweise").checked()) return true;
  }
  return FormWindow::eventFilter(watched, event);
}

}  // namespace korvan::gui
