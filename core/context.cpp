#include "context.h"

#include "errors.h"
#include "fpflags.h"

namespace korvan {

Context::Context(UiServices& ui, QChar separator) : ui_(ui), runner_(ui), separator_(separator) {}

void Context::addReformatStep(std::function<void()> step) { reformatSteps_.push_back(std::move(step)); }

void Context::Anzeige_Format() {
  // A failing step ends the whole run: later pages keep their old texts.
  // A field the user left holding no number is no failure: the step that
  // reads it ends there, and that field's next calculation reports it.
  runner_.run([this] {
    for (const auto& step : reformatSteps_) {
      try {
        step();
      } catch (const ConversionError&) {
        clearFloatFlags();
      }
    }
  });
}

}  // namespace korvan
