/*
 * Creates Qt widgets and ties each to a control of the form's model. User actions go from a Qt
 * signal or event into the model, and the model's notifications run a refresh that copies its
 * state back into the widget. The model therefore has the last word on what is shown. The
 * refreshes hang on watch(), which runs them once at creation and again on each notification until
 * the widget is destroyed.
 */
#include "binder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <climits>

#include "colours.h"
#include "field_edit.h"
#include "listing_edit.h"
#include "model.h"
#include "picture_widget.h"
#include "runner.h"
#include "shortcuts.h"
#include "widget_state.h"

namespace korvan::gui {

namespace {

// Pictures set these properties themselves, because they may have to delay hiding.
void applyCommon(const Control& control, QWidget* widget) {
  widget->setEnabled(control.enabled());
  applyVisible(widget, control.visible());
  widget->setToolTip(control.hint());
}

// QLabel has no click signal, so the left button's press is passed on directly, without waiting
// for the release.
class ClickableLabel : public QLabel {
 public:
  explicit ClickableLabel(Control& model) : model_(model) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) model_.click();
  }

 private:
  Control& model_;
};

}  // namespace

// The first refresh runs before the observer is registered, so the widget starts with the model's
// state. The control must outlive the widget, since the destroyed handler calls back into it to
// remove the observer.
void watch(Control& control, QWidget* widget, std::function<void()> refresh) {
  refresh();
  const int id = control.addObserver(std::move(refresh));
  QObject::connect(widget, &QObject::destroyed, [&control, id] { control.removeObserver(id); });
}

FieldEdit* Binder::edit(const QString& name, int minimumWidth) {
  Edit& model = form_.edit(name);
  auto* widget = new FieldEdit(model);
  widget->setMinimumWidth(minimumWidth);
  watch(model, widget, [widget] { widget->refreshFromModel(); });
  return widget;
}

QLabel* Binder::label(const QString& name) {
  Label& model = form_.label(name);
  // Whether the label is clickable is settled here once: a click handler given to the model later
  // has no effect on this widget.
  QLabel* widget = model.onClick ? new ClickableLabel(model) : new QLabel;
  widget->setObjectName(name);
  if (model.onClick) widget->setCursor(Qt::PointingHandCursor);
  // Kept from before the first refresh, so that a model size of 0 can return to the original size
  // after another one was set.
  const QFont baseFont = widget->font();
  watch(model, widget, [&model, widget, baseFont] {
    widget->setText(model.caption());
    applyCommon(model, widget);
    // The view may have set a style of its own (bold, underlined); the
    // model sets the size.
    QFont font = widget->font();
    if (model.fontSize() > 0)
      font.setPointSize(model.fontSize());
    else
      font.setPointSizeF(baseFont.pointSizeF());
    widget->setFont(font);
    // Only a colour of its own is set; the palette's text colour otherwise
    // follows a change of the desktop's colours.
    QPalette pal;
    // An invalid colour leaves the palette without an entry of its own, which also drops a colour
    // set by an earlier refresh.
    const QColor colour = colourFromName(model.colour());
    if (colour.isValid()) pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
  });
  return widget;
}

PictureWidget* Binder::picture(const QString& name, QSize size) {
  Picture& model = form_.picture(name);
  auto* widget = new PictureWidget(model.artwork(), size);
  widget->setObjectName(name);
  widget->onClick = [&model] { model.click(); };
  watch(model, widget, [&model, widget] {
    widget->setEnabled(model.enabled());
    widget->setToolTip(model.hint());
    // A page hides all drawings of a place and shows the one it chose: one
    // still shown is hidden only when the handler has ended and it is still
    // hidden then, so that an unchanged drawing is neither hidden and shown
    // again nor its place laid out anew.
    if (model.visible() || !widget->isVisible()) {
      applyVisible(widget, model.visible());
      return;
    }
    // The task reads visible() anew instead of keeping today's value. The QPointer becomes null if
    // the widget is destroyed before the task runs. Outside a handler the task runs at once.
    model.form()->runner().afterHandler([&model, shown = QPointer<QWidget>(widget)] {
      if (shown) applyVisible(shown, model.visible());
    });
  });
  return widget;
}

QProgressBar* Binder::progressBar(const QString& name) {
  ProgressBar& model = form_.progressBar(name);
  auto* widget = new QProgressBar;
  widget->setObjectName(name);
  widget->setTextVisible(false);
  watch(model, widget, [&model, widget] {
    applyCommon(model, widget);
    // QProgressBar counts in int; a package of up to 256 MiB is shown in KiB.
    const auto inKiB = [](qint64 bytes) { return int(std::clamp<qint64>(bytes / 1024, 0, INT_MAX)); };
    // At least 1, because a range of 0 to 0 makes QProgressBar show a busy indicator. A maximum of
    // 512 bytes comes to 0 KiB and would do so.
    widget->setRange(0, std::max(1, inKiB(model.maximum())));
    // Capped because QProgressBar ignores a value beyond its range, which would leave the bar at
    // its old position.
    widget->setValue(std::min(inKiB(model.position()), widget->maximum()));
  });
  return widget;
}

QGroupBox* Binder::radioGroup(const QString& name, int columns) {
  RadioGroup& model = form_.radioGroup(name);
  auto* box = new QGroupBox(model.caption());
  box->setObjectName(name);
  auto* grid = new QGridLayout(box);
  auto* group = new QButtonGroup(box);
  // Rounded up, and filled column by column: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, and
  // item 4 lands in row 1, column 1. `columns` must be at least 1.
  const int rows = (static_cast<int>(model.items().size()) + columns - 1) / columns;
  for (int i = 0; i < model.items().size(); ++i) {
    auto* button = new QRadioButton(model.items()[i]);
    // The button's id is the item index, which the click handler and the refresh both rely on.
    group->addButton(button, i);
    grid->addWidget(button, i % rows, i / rows);
  }
  // idClicked comes from the user's clicks only, so the setChecked calls in the refresh do not
  // select again in the model.
  QObject::connect(group, &QButtonGroup::idClicked, box, [&model](int id) { model.select(id); });
  watch(model, box, [&model, box, group] {
    applyCommon(model, box);
    const int index = model.itemIndex();
    if (index < 0) {
      // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while
      // no item is selected.
      group->setExclusive(false);
      for (QAbstractButton* b : group->buttons()) b->setChecked(false);
      group->setExclusive(true);
    } else if (QAbstractButton* b = group->button(index)) {
      b->setChecked(true);
    }
  });
  return box;
}

QCheckBox* Binder::checkBox(const QString& name) {
  CheckBox& model = form_.checkBox(name);
  auto* widget = new QCheckBox(model.caption());
  widget->setObjectName(name);
  QObject::connect(widget, &QCheckBox::clicked, widget, [&model] { model.click(); });
  watch(model, widget, [&model, widget] {
    applyCommon(model, widget);
    // Qt has already toggled the box when the click reaches the model; this sets it to what the
    // model decided. setChecked does not emit clicked, so nothing loops.
    widget->setChecked(model.checked());
  });
  return widget;
}

QPushButton* Binder::button(const QString& name) {
  Button& model = form_.button(name);
  auto* widget = new QPushButton(model.caption());
  widget->setObjectName(name);
  // In a QDialog push buttons are auto-default, and the Return key could then press one.
  widget->setAutoDefault(false);
  QObject::connect(widget, &QPushButton::clicked, widget, [&model] { model.click(); });
  watch(model, widget, [&model, widget] {
    applyCommon(model, widget);
    widget->setText(mnemonicText(model.caption(), widget));
  });
  return widget;
}

QPlainTextEdit* Binder::memo(const QString& name) {
  Memo& model = form_.memo(name);
  auto* widget = new ListingEdit;
  widget->setObjectName(name);
  widget->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  watch(model, widget, [&model, widget] {
    applyCommon(model, widget);
    // A horizontal dialog unit is a quarter of the font's average character width.
    const qreal unit = widget->fontMetrics().averageCharWidth() / 4.0;
    // With an average character width of 7 pixels the unit is 1.75, so a tab stop of 32 units lies
    // at 56 pixels, or 8 characters.
    widget->setListing(model.lines().join(QLatin1Char('\n')), unit * model.tabStop());
  });
  return widget;
}

QTabWidget* Binder::pageControl(const QString& name, const QList<QWidget*>& pages) {
  PageControl& model = form_.pageControl(name);
  auto* widget = new QTabWidget;
  widget->setObjectName(name);
  for (int i = 0; i < pages.size() && i < model.pages().size(); ++i) widget->addTab(pages[i], model.pages()[i]);
  // Connected only after the tabs are added: the first addTab makes its page current and emits
  // currentChanged, which would overwrite the model's page with 0.
  QObject::connect(widget, &QTabWidget::currentChanged, widget, [&model](int index) { model.select(index); });
  watch(model, widget, [&model, widget] {
    applyCommon(model, widget);
    // Unlike a button's clicked, currentChanged is also emitted for changes made by code, so
    // setting the index here calls select() on the model with its own page.
    if (widget->currentIndex() != model.pageIndex()) widget->setCurrentIndex(model.pageIndex());
  });
  return widget;
}

QLabel* Binder::text(const QString& text) { return new QLabel(text); }

QLabel* Binder::heading(const QString& text) {
  QLabel* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

void Binder::addPageFooter(QBoxLayout* page, const QString& note) {
  page->addSpacing(6);
  page->addWidget(text(note));
  // This stretch takes the spare height and pushes the footer to the bottom; the one inside the
  // footer pushes its text to the right.
  page->addStretch(1);
  auto* footer = new QHBoxLayout;
  footer->addStretch(1);
  footer->addWidget(text(QStringLiteral("Hilfe - F1")));
  page->addLayout(footer);
}

}  // namespace korvan::gui
