/*
 * Holds the state of windows and their controls and passes on changes and user actions. Setters
 * store the new value and call changed(), which tells the observing views; user actions and some
 * setters then start the page's handler through the runner of the owning Form. When the program
 * writes edit text, a label caption or memo lines, raised floating-point flags are checked first,
 * so a failed calculation stops there. A Form is itself a Control, owns the others and finds them
 * by name.
 */
#include "model.h"

#include <stdexcept>

#include "fpflags.h"
#include "runner.h"

namespace korvan {

Control::Control(Form* form, QString name, ControlKind kind) : form_(form), name_(std::move(name)), kind_(kind) {}

// Observers run from a copy of the list, so one added during the round is first told at the next
// change.
void Control::changed() {
  if (observers_.empty()) return;
  // A view reacting to the change must not disturb the running calculation.
  FloatFlagsKeeper keep;
  const auto observers = observers_;  // an observer may remove itself
  for (const auto& [id, observer] : observers) observer();
}

int Control::addObserver(std::function<void()> observer) {
  observers_.emplace_back(nextObserverId_, std::move(observer));
  return nextObserverId_++;
}

void Control::removeObserver(int id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Control::runHandler(const std::function<void()>& handler) {
  if (handler) form_->runner().run(handler);
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  changed();
}

void Control::setColour(const QString& colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  changed();
}

void Control::setHint(const QString& hint) {
  hint_ = hint;
  changed();
}

void Control::click() { runHandler(onClick); }

// ---------------------------------------------------------------- Edit

Edit::Edit(Form* form, QString name) : Control(form, std::move(name), ControlKind::Edit) {}

// The check comes before either text is stored, so a failed calculation throws and leaves the
// field and its undo text as they were.
void Edit::setText(const QString& text) {
  throwIfFloatFlagsRaised();
  text_ = text;
  undoText_ = text;
  changed();
}

void Edit::setUserText(const QString& text) {
  // A view that reports back the text it was just given stops here, which breaks the circle
  // between field and view.
  if (text_ == text) return;
  text_ = text;
  changed();
}

// After setText("5") and typing to "57" this gives "5" again. There is no flag check, so a field
// can be restored while a flag is still raised.
void Edit::undo() {
  text_ = undoText_;
  changed();
}

void Edit::setReadOnly(bool readOnly) {
  if (readOnly_ == readOnly) return;
  readOnly_ = readOnly;
  changed();
}

QChar Edit::filterKey(QChar key) {
  if (onKeyPress) runHandler([&] { onKeyPress(key); });
  return key;
}

void Edit::typeKey(QChar key, bool replaceAll) {
  const QChar received = filterKey(key);
  // The handler has done the work of Enter by now, and neither Enter nor a swallowed key adds a
  // character.
  if (received.isNull() || received == QChar(13)) return;
  if (received == QChar(8)) {
    setUserText(replaceAll ? QString() : text_.left(text_.size() - 1));
    return;
  }
  setUserText(replaceAll ? QString(received) : text_ + received);
}

void Edit::pressEnter() { filterKey(QChar(13)); }

void Edit::leave() { runHandler(onExit); }

// ---------------------------------------------------------------- Label, Picture, Button

Label::Label(Form* form, QString name, QString caption)
    : Control(form, std::move(name), ControlKind::Label), caption_(std::move(caption)) {}

void Label::setCaption(const QString& caption) {
  throwIfFloatFlagsRaised();
  caption_ = caption;
  changed();
}

void Label::setFontSize(int size) {
  fontSize_ = size;
  changed();
}

Picture::Picture(Form* form, QString name, QString artwork)
    : Control(form, std::move(name), ControlKind::Picture), artwork_(std::move(artwork)) {}

Button::Button(Form* form, QString name, QString caption)
    : Control(form, std::move(name), ControlKind::Button), caption_(std::move(caption)) {}

void Button::setCaption(const QString& caption) {
  caption_ = caption;
  changed();
}

// ---------------------------------------------------------------- RadioGroup

RadioGroup::RadioGroup(Form* form, QString name, QString caption, QStringList items, int index)
    : Control(form, std::move(name), ControlKind::RadioGroup),
      caption_(std::move(caption)),
      items_(std::move(items)),
      index_(index) {}

void RadioGroup::setItemIndex(int index) {
  if (index < -1) index = -1;
  // With three items, 7 becomes 2; with no items, 0 becomes -1, which means nothing is selected.
  if (index >= items_.size()) index = static_cast<int>(items_.size()) - 1;
  if (index == index_) return;
  index_ = index;
  changed();
  // Views are told before the handler runs; clearing the selection with -1 runs none.
  if (index_ >= 0) runHandler(onItemClick);
}

void RadioGroup::select(int index) {
  if (index < 0 || index >= items_.size() || index == index_) return;
  index_ = index;
  changed();
  runHandler(onItemClick);
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Form* form, QString name, QString caption, bool checked)
    : Control(form, std::move(name), ControlKind::CheckBox), caption_(std::move(caption)), checked_(checked) {}

void CheckBox::setChecked(bool checked) {
  // The early return also ends the recursion when the click handler sets the same state again.
  if (checked_ == checked) return;
  checked_ = checked;
  changed();
  runHandler(onClick);
}

// Does not call Control::click(), since setChecked() already runs onClick and it would run twice.
void CheckBox::click() { setChecked(!checked_); }

// ---------------------------------------------------------------- Memo

ProgressBar::ProgressBar(Form* form, QString name) : Control(form, std::move(name), ControlKind::ProgressBar) {}

void ProgressBar::setMaximum(qint64 maximum) {
  maximum_ = maximum;
  changed();
}

void ProgressBar::setPosition(qint64 position) {
  position_ = position;
  changed();
}

Memo::Memo(Form* form, QString name, QStringList lines)
    : Control(form, std::move(name), ControlKind::Memo), lines_(std::move(lines)) {}

void Memo::setLines(const QStringList& lines) {
  throwIfFloatFlagsRaised();
  lines_ = lines;
  changed();
}

void Memo::clear() {
  lines_.clear();
  changed();
}

void Memo::add(const QString& line) {
  throwIfFloatFlagsRaised();
  lines_.append(line);
  changed();
}

void Memo::setTabStop(int dialogUnits) {
  tabStop_ = dialogUnits;
  changed();
}

// ---------------------------------------------------------------- PageControl

PageControl::PageControl(Form* form, QString name, QStringList pages)
    : Control(form, std::move(name), ControlKind::PageControl), pages_(std::move(pages)) {}

void PageControl::setPageIndex(int index) {
  if (index < 0 || index >= pages_.size() || index == index_) return;
  index_ = index;
  changed();
}

void PageControl::select(int index) {
  if (index < 0 || index >= pages_.size() || index == index_) return;
  index_ = index;
  changed();
  runHandler(onChange);
}

// ---------------------------------------------------------------- Form

Form::Form(QString name, QString caption, HandlerRunner& runner)
    : Control(this, std::move(name), ControlKind::Form), runner_(runner), caption_(std::move(caption)) {
  // A Control starts out visible, a window hidden until show().
  setVisible(false);
}

void Form::setCaption(const QString& caption) {
  caption_ = caption;
  changed();
}

void Form::show() {
  const bool becameShown = !shown_;
  // Set before onShow runs, so the handler sees the window as shown and a show() called from it
  // does not start the handler again.
  shown_ = true;
  ++showRequests_;
  // The show handler runs before the window appears, so the view shows
  // what it set up (and builds only the page it chose).
  if (becameShown) runHandler(onShow);
  // Reports nothing if the window was already visible, so changed() follows in every case to pass
  // on the higher request count.
  setVisible(true);
  changed();
}

void Form::hide() {
  if (!shown_) return;
  // Cleared before onHide runs, so a hide() called from that handler returns at once.
  shown_ = false;
  setVisible(false);
  changed();
  runHandler(onHide);
}

void Form::setGeometry(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed();
}

void Form::moveTo(int left, int top) { setGeometry(left, top, width_, height_); }

Control* Form::find(const QString& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

template <typename T>
T& Form::typed(const QString& name) const {
  // An unknown name gives a null pointer and a control of another type a failed cast; both end in
  // the same logic_error.
  T* control = dynamic_cast<T*>(find(name));
  if (!control) throw std::logic_error(("no such control: " + this->name() + "." + name).toStdString());
  return *control;
}

// The accessors in the header call typed() from other source files while its body is here, so a
// new control type needs its own line or linking fails.
template Edit& Form::typed<Edit>(const QString&) const;
template Label& Form::typed<Label>(const QString&) const;
template Picture& Form::typed<Picture>(const QString&) const;
template Button& Form::typed<Button>(const QString&) const;
template RadioGroup& Form::typed<RadioGroup>(const QString&) const;
template CheckBox& Form::typed<CheckBox>(const QString&) const;
template Memo& Form::typed<Memo>(const QString&) const;
template PageControl& Form::typed<PageControl>(const QString&) const;
template ProgressBar& Form::typed<ProgressBar>(const QString&) const;

}  // namespace korvan
