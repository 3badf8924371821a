#pragma once

// The headless control model. Pages and windows are written against these
// named controls; the Qt views and the script front end drive them. All
// state lives here, so a view can be built at any time from the model.

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korvan {

class Form;
class HandlerRunner;

enum class ControlKind { Edit, Label, Picture, Button, RadioGroup, CheckBox, Memo, PageControl, ProgressBar, Form };

class Control {
 public:
  Control(Form* form, QString name, ControlKind kind);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Form* form() const { return form_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // Font colour by its settings-file name (clWindowText, clMedGray, ...).
  const QString& colour() const { return colour_; }
  void setColour(const QString& colour);
  const QString& hint() const { return hint_; }
  void setHint(const QString& hint);

  // A user's click (buttons, labels, pictures, edits). Runs through the
  // form's handler runner so that errors reach the general error report.
  std::function<void()> onClick;
  virtual void click();

  // Views watch a control; each is told after every change.
  int addObserver(std::function<void()> observer);
  void removeObserver(int id);

 protected:
  void changed();
  void runHandler(const std::function<void()>& handler);

 private:
  Form* form_;
  QString name_;
  ControlKind kind_;
  bool enabled_ = true;
  bool visible_ = true;
  QString colour_ = QStringLiteral("clWindowText");
  QString hint_;
  std::vector<std::pair<int, std::function<void()>>> observers_;
  int nextObserverId_ = 1;
};

class Edit : public Control {
 public:
  Edit(Form* form, QString name);

  const QString& text() const { return text_; }
  // Written by the program: becomes the text that undo returns to.
  void setText(const QString& text);
  // Changed by the user's typing (the views report each edit here).
  void setUserText(const QString& text);
  // Back to the text last written by the program or last restored.
  void undo();
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);

  // Key-press handler: may replace the key; character 13 is Enter.
  std::function<void(QChar& key)> onKeyPress;
  // Leave-field handler.
  std::function<void()> onExit;

  // Runs the key handler and returns the key the field receives
  // (QChar() when the handler swallowed it).
  QChar filterKey(QChar key);
  // The user types one key: the handler runs, then the field takes the key.
  // With replaceAll the field's text is replaced (all text selected).
  void typeKey(QChar key, bool replaceAll);
  void pressEnter();
  void leave();

 private:
  QString text_;
  QString undoText_;
  bool readOnly_ = false;
};

class Label : public Control {
 public:
  Label(Form* form, QString name, QString caption = {});
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);

 private:
  QString caption_;
  int fontSize_ = 0;  // 0: the view's default
};

class Picture : public Control {
 public:
  Picture(Form* form, QString name, QString artwork = {});
  // Which drawing the view shows (resource name).
  const QString& artwork() const { return artwork_; }

 private:
  QString artwork_;
};

class Button : public Control {
 public:
  Button(Form* form, QString name, QString caption);
  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);

 private:
  QString caption_;
};

class RadioGroup : public Control {
 public:
  RadioGroup(Form* form, QString name, QString caption, QStringList items, int index = -1);
  const QString& caption() const { return caption_; }
  const QStringList& items() const { return items_; }
  int itemIndex() const { return index_; }
  // Set by the program: an index past the last item selects the last; the
  // click handler runs whenever an item becomes selected.
  void setItemIndex(int index);
  // The user clicks an item.
  void select(int index);
  std::function<void()> onItemClick;

 private:
  QString caption_;
  QStringList items_;
  int index_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form* form, QString name, QString caption, bool checked = false);
  const QString& caption() const { return caption_; }
  bool checked() const { return checked_; }
  // Set by the program; runs the click handler when the state changes.
  void setChecked(bool checked);
  // The user's click toggles.
  void click() override;

 private:
  QString caption_;
  bool checked_;
};

class Memo : public Control {
 public:
  Memo(Form* form, QString name, QStringList lines = {});
  const QStringList& lines() const { return lines_; }
  void setLines(const QStringList& lines);
  void clear();
  void add(const QString& line);
  // Tab stops in dialog units (0: the view's default).
  int tabStop() const { return tabStop_; }
  void setTabStop(int dialogUnits);

 private:
  QStringList lines_;
  int tabStop_ = 0;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form* form, QString name);
  qint64 maximum() const { return maximum_; }
  qint64 position() const { return position_; }
  void setMaximum(qint64 maximum);
  void setPosition(qint64 position);

 private:
  qint64 maximum_ = 100;
  qint64 position_ = 0;
};

class PageControl : public Control {
 public:
  PageControl(Form* form, QString name, QStringList pages);
  const QStringList& pages() const { return pages_; }
  int pageIndex() const { return index_; }
  // Set by the program: no change handler runs.
  void setPageIndex(int index);
  // The user selects a tab: the change handler runs.
  void select(int index);
  std::function<void()> onChange;

 private:
  QStringList pages_;
  int index_ = 0;
};

// A window: owns its controls by name; shown or hidden, with a position.
class Form : public Control {
 public:
  Form(QString name, QString caption, HandlerRunner& runner);

  HandlerRunner& runner() const { return runner_; }

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool shown() const { return shown_; }
  // Brings the window forward, opening it first if it is not open.
  void show();
  // How often show() was called: a view brings an open window forward
  // when this grows, not on every other change of the window.
  int showRequests() const { return showRequests_; }
  void hide();

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setGeometry(int left, int top, int width, int height);
  void moveTo(int left, int top);

  std::function<void()> onShow;
  std::function<void()> onClose;
  // Runs when a shown window is hidden, whoever hides it.
  std::function<void()> onHide;

  // A second control of the same name is a programming error: refused.
  template <typename T, typename... Args>
  T& add(const QString& name, Args&&... args) {
    if (byName_.count(name)) throw std::logic_error(("duplicate control: " + name).toStdString());
    auto control = std::make_unique<T>(this, name, std::forward<Args>(args)...);
    T& ref = *control;
    byName_[name] = control.get();
    controls_.push_back(std::move(control));
    return ref;
  }

  Control* find(const QString& name) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  Edit& edit(const QString& name) const { return typed<Edit>(name); }
  Label& label(const QString& name) const { return typed<Label>(name); }
  Picture& picture(const QString& name) const { return typed<Picture>(name); }
  Button& button(const QString& name) const { return typed<Button>(name); }
  RadioGroup& radioGroup(const QString& name) const { return typed<RadioGroup>(name); }
  CheckBox& checkBox(const QString& name) const { return typed<CheckBox>(name); }
  Memo& memo(const QString& name) const { return typed<Memo>(name); }
  ProgressBar& progressBar(const QString& name) const { return typed<ProgressBar>(name); }
  PageControl& pageControl(const QString& name) const { return typed<PageControl>(name); }

 private:
  template <typename T>
  T& typed(const QString& name) const;

  HandlerRunner& runner_;
  QString caption_;
  bool shown_ = false;
  int showRequests_ = 0;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<QString, Control*> byName_;
};

}  // namespace korvan
