#include "views.h"

namespace korvan::gui {

void buildDbView(QWidget* container, Program& program);
void buildDbrelView(QWidget* container, Program& program);
void buildDbmView(QWidget* container, Program& program);
void buildDbuvView(QWidget* container, Program& program);
void buildXlxcView(QWidget* container, Program& program);
void buildLcView(QWidget* container, Program& program);
void buildOptionsView(QWidget* container, Program& program);

const std::map<int, ViewBuilder>& pageViewBuilders() {
  static const std::map<int, ViewBuilder> builders = {
      {0, buildDbView},
      {1, buildDbrelView},
      {2, buildDbmView},
      {3, buildDbuvView},
      {4, buildXlxcView},
      {6, buildLcView},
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
