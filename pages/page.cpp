#include "page.h"

#include <algorithm>
#include <stdexcept>

namespace korvan {

void Page::declareFields(std::initializer_list<FieldRow> rows) {
  for (const FieldRow& row : rows) {
    declareField(context_, form_, row);
    rows_.emplace(row.edit, row);
  }
}

Edit& Page::addEdit(const QString& name, const QString& text, const QString& hint) const {
  Edit& edit = form_.add<Edit>(name);
  edit.setText(text);
  edit.setHint(hint);
  return edit;
}

void Page::installFields(std::initializer_list<FieldRow> fields) const {
  for (const FieldRow& field : fields) installField(context_, form_, field);
}

const FieldRow& Page::row(const QString& edit) const {
  const auto it = rows_.find(edit);
  if (it == rows_.end()) throw std::logic_error(("no field row: " + edit).toStdString());
  return it->second;
}

void Page::declareReformat(ReformatRow reformatRow, QStringList fields, std::function<void(const ReadValues&)> then) {
  for (const QString& field : fields) row(field);  // every field is declared
  context_.addReformatStep(reformatRow, [this, fields = std::move(fields), then = std::move(then)] {
    const std::optional<ReadValues> values = reformatFields(fields);
    if (values && then) then(*values);
  });
}

void Page::declareReformat(ReformatRow reformatRow, QStringList fields, std::function<void()> then) {
  for (const QString& field : fields) row(field);
  context_.addReformatStep(reformatRow, [this, fields = std::move(fields), then = std::move(then)] {
    reformatFields(fields);
    if (then) then();
  });
}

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

std::optional<double> Page::reformatField(const QString& edit) const {
  const QString& text = form_.edit(edit).text();
  const bool blank = std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
  if (blank) return std::nullopt;
  const double value = read(edit);
  put(edit, value);
  return value;
}

void Page::put(const QString& edit, double value) const { put(edit, value, row(edit).form); }

void Page::put(const QString& edit, double value, TextForm form) const {
  const FieldRow& fieldRow = row(edit);
  write(edit, [&] { return formatted(form, value, fieldRow.unit, context_.display()); });
}

}  // namespace korvan
