#include "vi_windows.h"

namespace korvan {

std::unique_ptr<Form> createViWindow(const ViWindowKind& kind, HandlerRunner& runner) {
  return std::make_unique<Form>(kind.form, kind.caption, runner);
}

}  // namespace korvan
