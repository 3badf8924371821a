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
  try {
    handler();
    throwIfFloatFlagsRaised();
  } catch (const CalcError& error) {
    clearFloatFlags();
    ui_.errorReport(error.message());
  } catch (const std::exception& error) {
    // Never expected; reported rather than ending the program.
    clearFloatFlags();
    ui_.errorReport(QString::fromLocal8Bit(error.what()));
  }
  if (depth.d > 1) return;
  // A task may run a handler of its own, which gathers new tasks.
  while (!afterHandler_.empty()) {
    const auto tasks = std::exchange(afterHandler_, {});
    for (const auto& task : tasks) task();
  }
}

void HandlerRunner::afterHandler(std::function<void()> task) {
  if (depth_ > 0)
    afterHandler_.push_back(std::move(task));
  else
    task();
}

}  // namespace korvan
