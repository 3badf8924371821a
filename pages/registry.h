#pragma once

// The one list of calculator pages. Adding a page means adding its files
// and its line here; the program creates the listed pages, the GUI builds
// their views.

#include <array>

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
  // Calls f.template operator()<P>() for each page, in list order.
  template <typename F>
  static void forEach(F&& f) {
    (f.template operator()<P>(), ...);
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

// Every tab's place, caption and help context, by tab index.
std::array<PageInfo, 15> allTabs();

}  // namespace korvan
