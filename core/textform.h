#pragma once

// The forms in which a field's value is written back, chosen by the field's
// row so that a page names a field's unit once.

#include <QString>

#include "engtext.h"

namespace korvan {

enum class TextForm {
  // Zahlenausgabe + unit; SCI/ENG: technischeNotation + " " + unit.
  Display,
  // The same with a leading blank in the SCI and ENG views.
  DisplayLeadingBlank,
  // Fixed notation with the display's decimals + unit text (" dB").
  Level,
  // Imaginary part of an impedance: a blank, then the display form.
  ImaginaryPart,
};

QString formatted(TextForm form, double value, const QString& unit, const Display& display);

}  // namespace korvan
