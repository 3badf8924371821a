#pragma once

// The one list of calculator pages. Adding a page means adding its files
// and its line here; the program creates the listed pages in this order,
// which is their tab order, and the GUI builds their views.

#include <array>
#include <type_traits>

#include "db_page.h"
#include "dbm_page.h"
#include "dbrel_page.h"
#include "dbuv_page.h"
#include "lc_page.h"
#include "lnetz_page.h"
#include "page.h"
#include "pinetz_page.h"
#include "pit_page.h"
#include "ps_page.h"
#include "rc_page.h"
#include "rlc_page.h"
#include "rnetz_page.h"
#include "tnetz_page.h"
#include "vswr_page.h"
#include "xlxc_page.h"

namespace korvan {

template <typename... P>
struct PageList {
  static constexpr int kCount = sizeof...(P);

  // Calls f.template operator()<P>() for each page, in list order.
  template <typename F>
  static void forEach(F&& f) {
    (f.template operator()<P>(), ...);
  }

  // The place of page Q in the list; -1 for a page not listed.
  template <typename Q>
  static constexpr int indexOf() {
    int index = -1;
    int place = 0;
    ((std::is_same_v<Q, P>&& index < 0 ? index = place++ : place++), ...);
    return index;
  }
};

// One page a line, in tab order (a line each keeps merges simple).
// clang-format off
using RegisteredPages = PageList<
    DbPage,
    DbrelPage,
    DbmPage,
    DbuvPage,
    XlxcPage,
    RlcPage,
    LcPage,
    RcPage,
    PiTPage,
    PsPage,
    RNetzPage,
    LNetzPage,
    PiNetzPage,
    TNetzPage,
    VswrPage>;
// clang-format on

inline constexpr int kPageCount = RegisteredPages::kCount;

// A page's index in PageControl1.
template <typename P>
constexpr int tabOf() {
  constexpr int tab = RegisteredPages::indexOf<P>();
  static_assert(tab >= 0, "the page is not registered");
  return tab;
}

// Every tab's sheet, caption and help context, by tab index.
std::array<PageInfo, kPageCount> allTabs();

}  // namespace korvan
