/*
 * Writes a value with its unit as field text, choosing the formatter by the field's form.
 */
#include "textform.h"

namespace korvan {

QString formatted(TextForm form, double value, const QString& unit, const Display& display) {
  switch (form) {
    case TextForm::Display:
      return displayText(value, unit, display);
    case TextForm::DisplayLeadingBlank:
      return displayTextLeadingBlank(value, unit, display);
    case TextForm::Level:
      return levelText(value, unit, display);
    case TextForm::ImaginaryPart:
      return QStringLiteral(" ") + displayText(value, unit, display);
  }
  // Reached only by a value outside the enumerators, which gets the plain display form.
  return displayText(value, unit, display);
}

}  // namespace korvan
