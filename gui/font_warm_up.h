#pragma once

#include <QFont>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace korvan::gui {

// Reading the font configuration and Qt's list of fonts is the largest single
// cost of a start. This does it on a thread of its own while the main thread
// connects to the display, builds the model and loads its values: first the
// font configuration, which needs nothing of Qt's; then, once the toolkit is
// up, Qt's font list and the fallback fonts for the application font, which
// Qt keeps for every thread. wait() before the first text is measured.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // The application exists; its font is the one the windows will use.
  void toolkitReady(const QFont& applicationFont);
  void wait();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<QFont> font_;
  bool waiting_ = false;
  std::thread thread_;
};

}  // namespace korvan::gui
