#pragma once

#include <QIcon>

class QStyle;

namespace korvan::gui {

// The check mark of an OK button, as the style gives it.
QIcon okIcon(const QStyle& style);

}  // namespace korvan::gui
