#include "registry.h"

#include <stdexcept>

namespace korvan {

std::array<PageInfo, 15> allTabs() {
  std::array<PageInfo, 15> tabs{};
  std::array<bool, 15> filled{};
  const auto place = [&](const PageInfo& info) {
    if (info.tab < 0 || info.tab >= int(tabs.size()) || filled[info.tab])
      throw std::logic_error(("tab declared twice or out of range: " + info.caption).toStdString());
    tabs[info.tab] = info;
    filled[info.tab] = true;
  };
  RegisteredPages::forEach([&]<typename P>() { place(P::kInfo); });
  for (bool f : filled)
    if (!f) throw std::logic_error("a tab has no page");
  return tabs;
}

}  // namespace korvan
