#include "runner.h"

#include <exception>
#include <utility>

#include "errors.h"
#include "fpflags.h"
#include "ui.h"

namespace korvan {

void HandlerRunner::run(const std::function<void()>& handler) {
  if (!handler) return;
  if (depth_ > 0) {
    handler();
    return;
  }
  struct Depth {
    int& d;
    explicit Depth(int& depth) : d(depth) { ++d; }
    ~Depth() { --d; }
  } depth(depth_);
  clearFloatFlags();
  bool failed = true;
  try {
    handler();
    throwIfFloatFlagsRaised();
    failed = false;
  } catch (const CalcError& error) {
    clearFloatFlags();
    ui_.errorReport(error.message());
  } catch (const std::exception& error) {
    // Never expected; reported rather than ending the program.
    clearFloatFlags();
    ui_.errorReport(QString::fromLocal8Bit(error.what()));
  }
  // Still counted as inside: what the observers change is no typing.
  for (const auto& observer : afterHandlerObservers_) observer(failed);
  if (depth.d > 1) return;
  // A task may run a handler of its own, which gathers new tasks.
  while (!afterHandlerTasks_.empty()) {
    const auto tasks = std::exchange(afterHandlerTasks_, {});
    for (const auto& task : tasks) task();
  }
}

void HandlerRunner::afterHandler(std::function<void()> task) {
  if (depth_ > 0)
    afterHandlerTasks_.push_back(std::move(task));
  else
    task();
}

}  // namespace korvan
