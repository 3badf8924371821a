#pragma once

#include <QColor>
#include <QString>

namespace korvan::gui {

// The colour a settings-file colour name stands for (clWindowText, clMedGray,
// ...). An invalid QColor means the palette's own text colour.
QColor colourFromName(const QString& name);

}  // namespace korvan::gui
