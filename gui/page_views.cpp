#include "views.h"

namespace korvan::gui {

void buildDbView(QWidget* container, Program& program);
void buildDbrelView(QWidget* container, Program& program);
void buildDbmView(QWidget* container, Program& program);
void buildDbuvView(QWidget* container, Program& program);
void buildXlxcView(QWidget* container, Program& program);
void buildLcView(QWidget* container, Program& program);
void buildOptionsView(QWidget* container, Program& program);
void buildLNetzView(QWidget* container, Program& program);
void buildViWindowView(QWidget* container, Program& program, const QString& formName);

namespace {
ViewBuilder viWindowView(const QString& formName) {
  return [formName](QWidget* container, Program& program) { buildViWindowView(container, program, formName); };
}
}  // namespace

const std::map<int, ViewBuilder>& pageViewBuilders() {
  static const std::map<int, ViewBuilder> builders = {
      {0, buildDbView},   {1, buildDbrelView}, {2, buildDbmView},    {3, buildDbuvView},
      {4, buildXlxcView}, {6, buildLcView},    {11, buildLNetzView},
  };
  return builders;
}

const std::map<QString, ViewBuilder>& windowViewBuilders() {
  static const std::map<QString, ViewBuilder> builders = {
      {"Form3", buildOptionsView},      {"Form4", viWindowView("Form4")}, {"Form5", viWindowView("Form5")},
      {"Form6", viWindowView("Form6")}, {"Form7", viWindowView("Form7")}, {"Form8", viWindowView("Form8")},
  };
  return builders;
}

}  // namespace korvan::gui
