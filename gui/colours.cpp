/*
 * Looks a settings colour name up in a table built once, at the first call, and kept for the whole
 * process.
 */
#include "colours.h"

#include <map>

namespace korvan::gui {

QColor colourFromName(const QString& name) {
  static const std::map<QString, QColor> kColours = {
      {"clBlack", QColor(0, 0, 0)},       {"clMaroon", QColor(128, 0, 0)},      {"clGreen", QColor(0, 128, 0)},
      {"clOlive", QColor(128, 128, 0)},   {"clNavy", QColor(0, 0, 128)},        {"clPurple", QColor(128, 0, 128)},
      {"clTeal", QColor(0, 128, 128)},    {"clGray", QColor(128, 128, 128)},    {"clSilver", QColor(192, 192, 192)},
      {"clRed", QColor(255, 0, 0)},       {"clLime", QColor(0, 255, 0)},        {"clYellow", QColor(255, 255, 0)},
      {"clBlue", QColor(0, 0, 255)},      {"clFuchsia", QColor(255, 0, 255)},   {"clAqua", QColor(0, 255, 255)},
      {"clWhite", QColor(255, 255, 255)}, {"clMedGray", QColor(160, 160, 164)},
  };
  // The match is exact and case-sensitive: "clred" misses "clRed". A missing name gives an invalid
  // QColor, for which FieldEdit::applyColours() sets no text colour.
  const auto it = kColours.find(name);
  return it == kColours.end() ? QColor() : it->second;
}

}  // namespace korvan::gui
