#include "context.h"

namespace korvan {

Context::Context(UiServices& ui, QChar separator) : ui_(ui), runner_(ui), separator_(separator) {}

void Context::addReformatStep(int order, std::function<void()> step) { reformatSteps_.emplace(order, std::move(step)); }

void Context::Anzeige_Format() {
  // A failing step ends the whole run: later pages keep their old texts.
  runner_.run([this] {
    for (const auto& [order, step] : reformatSteps_) step();
  });
}

}  // namespace korvan
