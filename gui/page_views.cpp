#include "views.h"

namespace korvan::gui {

void buildDbmView(QWidget* container, Program& program);
void buildOptionsView(QWidget* container, Program& program);

const std::map<int, ViewBuilder>& pageViewBuilders() {
  static const std::map<int, ViewBuilder> builders = {
      {2, buildDbmView},
  };
  return builders;
}

const std::map<QString, ViewBuilder>& windowViewBuilders() {
  static const std::map<QString, ViewBuilder> builders = {
      {"Form3", buildOptionsView},
  };
  return builders;
}

}  // namespace korvan::gui
