#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace korvan::gui {

// Fontconfig keeps the configuration it loads for the whole process and
// hands it to every later caller; loading it is safe from any thread.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() { wait(); }

void FontConfigWarmUp::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace korvan::gui
