#pragma once

// Builds Qt widgets bound by control name to one window's model: the widget
// shows the control's state and hands the user's actions to it.

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTabWidget>
#include <QWidget>
#include <functional>

#include "field_edit.h"
#include "picture_widget.h"

namespace korvan {
class Control;
class Form;
}  // namespace korvan

namespace korvan::gui {

class Binder {
 public:
  explicit Binder(Form& form) : form_(form) {}
  Form& form() const { return form_; }

  // Each returns a new widget without parent; the caller puts it in a layout.
  FieldEdit* edit(const QString& name, int minimumWidth = 130);
  QLabel* label(const QString& name);
  PictureWidget* picture(const QString& name, QSize size);
  QGroupBox* radioGroup(const QString& name, int columns = 1);
  QCheckBox* checkBox(const QString& name);
  QPushButton* button(const QString& name);
  QPlainTextEdit* memo(const QString& name);
  QProgressBar* progressBar(const QString& name);
  // A tab widget bound to a page control; pages[i] becomes tab i.
  QTabWidget* pageControl(const QString& name, const QList<QWidget*>& pages);

  // A fixed text of the page (no control behind it).
  static QLabel* text(const QString& text);
  // A fixed text in bold, for the names of a page's rows.
  static QLabel* heading(const QString& text);
  // Ends a page: the note how to start a calculation, then "Hilfe - F1" in
  // the bottom right corner.
  static void addPageFooter(QBoxLayout* page, const QString& note);

 private:
  Form& form_;
};

// Lets the model tell the widget about changes until the widget is gone.
void watch(Control& control, QWidget* widget, std::function<void()> refresh);

}  // namespace korvan::gui
