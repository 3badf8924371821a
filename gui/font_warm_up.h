#pragma once

#include <thread>

namespace korvan::gui {

// Reading the font configuration and the font caches is the largest single
// cost of a start, and it needs nothing of Qt's. This starts it on a thread
// of its own, to run while the toolkit connects to the display and the
// model is built; wait() before the first text is measured, so that the
// toolkit finds it done instead of reading it a second time.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  void wait();

 private:
  std::thread thread_;
};

}  // namespace korvan::gui
