#pragma once

#include <QIcon>

namespace korvan::gui {

// The green check mark of an OK button.
QIcon okIcon();

}  // namespace korvan::gui
