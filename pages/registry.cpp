/*
 * Gathers each registered page's static description into an array indexed by tab.
 */
#include "registry.h"

namespace korvan {

std::array<PageInfo, kPageCount> allTabs() {
  std::array<PageInfo, kPageCount> tabs{};
  RegisteredPages::forEach([&]<typename P>() { tabs[tabOf<P>()] = P::kInfo; });
  return tabs;
}

}  // namespace korvan
