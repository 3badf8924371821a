#pragma once

// Shared footing of the calculator pages: reading fields back as the page
// shows them, writing results in the display convention, and installing
// the field table.

#include <initializer_list>

#include "context.h"
#include "fieldentry.h"
#include "fpflags.h"
#include "model.h"

namespace korvan {

class Page {
 public:
  Page(Context& context, Form& form) : context_(context), form_(form) {}
  virtual ~Page() = default;
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

 protected:
  Context& context() const { return context_; }
  Form& form() const { return form_; }
  Display display() const { return context_.display(); }

  // A field read inside a calculation: an unreadable text ends the
  // calculation with the conversion error.
  double read(const QString& edit) const { return context_.parse(form_.edit(edit).text()); }
  double readPlain(const QString& edit) const { return context_.parsePlain(form_.edit(edit).text()); }

  void put(const QString& edit, double value, const QString& unit) const {
    write(edit, [&] { return context_.show(value, unit); });
  }
  void putLeadingBlank(const QString& edit, double value, const QString& unit) const {
    write(edit, [&] { return context_.showLeadingBlank(value, unit); });
  }
  void putLevel(const QString& edit, double value, const QString& unitText) const {
    write(edit, [&] { return context_.level(value, unitText); });
  }
  void putText(const QString& edit, const QString& text) const { form_.edit(edit).setText(text); }

  Edit& addEdit(const QString& name, const QString& text, const QString& hint) const;
  void installFields(std::initializer_list<FieldSpec> fields) const;

 private:
  // The floating-point flags are checked before the value is formatted, so
  // a failed step never writes its field.
  template <typename Format>
  void write(const QString& edit, Format format) const;

  Context& context_;
  Form& form_;
};

template <typename Format>
void Page::write(const QString& edit, Format format) const {
  Edit& field = form_.edit(edit);
  throwIfFloatFlagsRaised();
  field.setText(format());
}

}  // namespace korvan
