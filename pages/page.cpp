#include "page.h"

namespace korvan {

Edit& Page::addEdit(const QString& name, const QString& text, const QString& hint) const {
  Edit& edit = form_.add<Edit>(name);
  edit.setText(text);
  edit.setHint(hint);
  return edit;
}

void Page::installFields(std::initializer_list<FieldSpec> fields) const {
  for (const FieldSpec& field : fields) installField(context_, form_, field);
}

}  // namespace korvan
