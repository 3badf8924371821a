#pragma once

// The one list of calculator pages. Adding a page means adding its files
// and its line here (and taking its tab off the list of tabs still empty);
// the program creates the listed pages, the GUI builds their views.

#include <array>
#include <tuple>

#include "db_page.h"
#include "dbm_page.h"
#include "dbrel_page.h"
#include "dbuv_page.h"
#include "lc_page.h"
#include "lnetz_page.h"
#include "page.h"
#include "tnetz_page.h"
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

using RegisteredPages = PageList<DbPage, DbrelPage, DbmPage, DbuvPage, XlxcPage, LcPage, LNetzPage, TNetzPage>;

// Tabs whose page is not built yet: they show an empty sheet.
inline const std::array<PageInfo, 7> kTabsStillEmpty = {{
    {5, "RLC", "R-L-C Netz", 120, {{"PageControl3", {"Reihe", "Parallel"}, 1}}},
    {7, "RCGlieder", "RC-Glieder", 140},
    {8, "PITAtt", "PI / T Att", 150},
    {9, "gleichwSchalt", "Par-/Ser-Trans.", 160},
    {10, "RNetz", "R - Anpassnetzwerk", 170},
    {12, "PiNetz", "Pi - Anpassnetzwerk", 190},
    {14, "VSWR", "VSWR, RL, r", 210},
}};

// Every tab's place, caption and help context, by tab index.
std::array<PageInfo, 15> allTabs();

}  // namespace korvan
