#pragma once

#include <QFont>
#include <thread>

namespace korvan::gui {

// Reading the font configuration and Qt's list of fonts is the largest single
// cost of a start. This reads them on a thread of its own while the main
// thread builds the model, loads its values and sets up the main window:
// the font configuration, Qt's font list and the fallback fonts for the
// application font, all of which Qt keeps for every thread. Started once
// the toolkit is up: beside the toolkit's own start, which maps libraries
// and plugins, a second busy thread slowed the first paint down instead.
// wait() before the first text is measured.
class FontWarmUp {
 public:
  explicit FontWarmUp(const QFont& applicationFont);
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  void wait();

 private:
  std::thread thread_;
};

}  // namespace korvan::gui
