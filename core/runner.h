#pragma once

#include <functional>
#include <vector>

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
  // Inside a handler: what changes now is the program's doing, not typing.
  bool running() const { return depth_ > 0; }
  // Told after every outermost handler whether it ended with an error, so
  // that a window following a page sees a calculation's outcome as a whole.
  void addAfterHandler(std::function<void(bool failed)> observer) {
    afterHandlerObservers_.push_back(std::move(observer));
  }
  // Runs `task` when the outermost handler running now has ended, at once
  // when none runs: a view applies then what the handler left, not every
  // step on the way.
  void afterHandler(std::function<void()> task);

 private:
  UiServices& ui_;
  int depth_ = 0;
  std::vector<std::function<void(bool)>> afterHandlerObservers_;
  std::vector<std::function<void()>> afterHandlerTasks_;
};

}  // namespace korvan
