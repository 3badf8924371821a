#pragma once

#include <functional>

namespace korvan {

class UiServices;

// Runs event handlers. The outermost handler of an event starts with clear
// floating-point flags; a CalcError or a raised flag ends it, and the
// message goes to the general error report. Handlers called from inside a
// handler (a selection set by code) run inline, so an error ends the whole
// chain at the failing step.
class HandlerRunner {
 public:
  explicit HandlerRunner(UiServices& ui) : ui_(ui) {}
  void run(const std::function<void()>& handler);
  UiServices& ui() const { return ui_; }

 private:
  UiServices& ui_;
  int depth_ = 0;
};

}  // namespace korvan
