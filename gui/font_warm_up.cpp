#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetrics>
#include <QStringList>

namespace korvan::gui {

namespace {

void warmUp(QFont font) {
  // Fontconfig keeps the configuration it loads for the whole process and
  // hands it to every later caller; loading it is safe from any thread.
  FcInit();
  // A font of this thread's own: the application's is shared, and measuring
  // caches in it. Qt's font database is safe to use from any thread; the
  // font list and the fallback fonts found here serve every thread, the
  // font engines stay with this one.
  font.setFamilies(font.families());
  QFontMetrics(font).height();
  // The ohm sign is Greek to Qt: the fields showing it need Greek fallbacks.
  QFontMetrics(font).horizontalAdvance(QChar(0x2126));
}

}  // namespace

FontWarmUp::FontWarmUp(const QFont& applicationFont) : thread_(warmUp, applicationFont) {}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace korvan::gui
