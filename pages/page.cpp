/*
 * Keeps a page's declared fields by control name and carries out the two jobs that rewrite them in
 * bulk, re-format rows and start values. Declaring a re-format row only queues a step in the
 * context; when that step runs, each field is read and written back through its FieldRow, and the
 * page's calculation follows. Start values are walked as one ordered table. Fields have to be
 * declared before the re-format rows that use them, since an unknown name throws std::logic_error.
 */
#include "page.h"

#include <stdexcept>

#include "errors.h"
#include "vi_windows.h"

namespace korvan {

void Page::declareFields(std::initializer_list<FieldRow> rows) {
  for (const FieldRow& row : rows) {
    declareField(context_, form_, row);
    rows_.emplace(row.edit, row);
  }
}

const FieldRow& Page::row(const QString& edit) const {
  const auto it = rows_.find(edit);
  if (it == rows_.end()) throw std::logic_error(("no field row: " + edit).toStdString());
  return it->second;
}

void Page::declareReformat(QStringList fields, std::function<void(const ReadValues&)> then) {
  for (const QString& field : fields) row(field);  // every field is declared
  context_.addReformatStep([this, fields = std::move(fields), then = std::move(then)] {
    const std::optional<ReadValues> values = reformatFields(fields);
    if (values && then) then(*values);
  });
}

void Page::declareReformat(QStringList fields, std::function<void()> then) {
  for (const QString& field : fields) row(field);
  context_.addReformatStep([this, fields = std::move(fields), then = std::move(then)] {
    reformatFields(fields);
    if (then) then();
  });
}

// Position ties a value to its field, so one unread field discards the whole list instead of
// shifting the later values. The loop still visits the remaining fields, and an empty list of
// fields counts as fully read.
std::optional<Page::ReadValues> Page::reformatFields(const QStringList& fields) const {
  ReadValues values;
  bool everyFieldRead = true;
  for (const QString& field : fields) {
    if (const std::optional<double> value = reformatField(field))
      values.push_back(*value);
    else
      everyFieldRead = false;
  }
  if (!everyFieldRead) return std::nullopt;
  return values;
}

namespace {
// A name in a start-value table that no control has is a programming error.
Control& named(const Form& window, const QString& name) {
  Control* control = window.find(name);
  if (!control) throw std::logic_error(("start value for no control: " + name).toStdString());
  return *control;
}
}  // namespace

void Page::applyStartValues() {
  if (!startValues_) return;
  // Start texts are written with a comma; the separator in use replaces it.
  const auto localised = [this](QString text) { return text.replace(QLatin1Char(','), context_.separator()); };
  // An exception in one step ends the table there, with the earlier steps already in place.
  for (const StartValue& step : *startValues_) {
    Form& window = step.window.isEmpty() ? form_ : viWindowOf_(step.window).form();
    switch (step.kind) {
      case StartValue::Kind::Text:
        window.edit(step.control).setText(localised(step.value));
        break;
      case StartValue::Kind::Caption:
        window.label(step.control).setCaption(localised(step.value));
        break;
      case StartValue::Kind::Colour:
        named(window, step.control).setColour(step.value);
        break;
      case StartValue::Kind::Enabled:
        named(window, step.control).setEnabled(step.index != 0);
        break;
      case StartValue::Kind::Visible:
        named(window, step.control).setVisible(step.index != 0);
        break;
      case StartValue::Kind::Select:
        window.radioGroup(step.control).setItemIndex(step.index);
        break;
      case StartValue::Kind::Call:
        step.run(*this);
        break;
    }
  }
}

std::optional<double> Page::reformatField(const QString& edit) const {
  double value = 0;
  try {
    value = read(edit);
  } catch (const ConversionError&) {
    return std::nullopt;  // left as the user left it
  }
  // Stands outside the try, so a failure while writing leaves as an exception and is not mistaken
  // for a field without a number.
  put(edit, value);
  return value;
}

void Page::put(const QString& edit, double value) const { put(edit, value, row(edit).form); }

void Page::put(const QString& edit, double value, TextForm form) const {
  const FieldRow& fieldRow = row(edit);
  write(edit, [&] { return formatted(form, value, fieldRow.unit, context_.display()); });
}

}  // namespace korvan
