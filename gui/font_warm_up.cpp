#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontMetrics>
#include <QStringList>

namespace korvan::gui {

FontWarmUp::FontWarmUp() : thread_([this] { run(); }) {}

FontWarmUp::~FontWarmUp() { wait(); }

void FontWarmUp::toolkitReady(const QFont& applicationFont) {
  {
    const std::lock_guard lock(mutex_);
    font_ = applicationFont;
  }
  changed_.notify_one();
}

void FontWarmUp::wait() {
  {
    const std::lock_guard lock(mutex_);
    waiting_ = true;
  }
  changed_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void FontWarmUp::run() {
  // Fontconfig keeps the configuration it loads for the whole process and
  // hands it to every later caller; loading it is safe from any thread.
  FcInit();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return font_ || waiting_; });
  // Waited for before the toolkit was up: the main thread reads the rest.
  if (!font_) return;
  QFont font = *font_;
  lock.unlock();
  // A font of this thread's own: the application's is shared, and measuring
  // caches in it. Qt's font database is safe to use from any thread; the
  // font list and the fallback fonts found here serve every thread, the
  // font engines stay with this one.
  font.setFamilies(font.families());
  QFontMetrics(font).height();
  // The ohm sign is Greek to Qt: the fields showing it need Greek fallbacks.
  QFontMetrics(font).horizontalAdvance(QChar(0x2126));
}

}  // namespace korvan::gui
