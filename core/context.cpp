#include "context.h"

namespace korvan {

Context::Context(UiServices& ui, QChar separator) : ui_(ui), runner_(ui), separator_(separator) {}

void Context::addReformatStep(std::function<void()> step) { reformatSteps_.push_back(std::move(step)); }

void Context::Anzeige_Format() {
  // A failing step ends the whole run: later pages keep their old texts.
  runner_.run([this] {
    for (const auto& step : reformatSteps_) step();
  });
}

}  // namespace korvan
