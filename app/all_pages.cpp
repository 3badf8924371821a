// Every calculator page, created in the order of the main window's tabs.
// A page's constructor creates its controls and field table.

#include "db_page.h"
#include "dbm_page.h"
#include "dbrel_page.h"
#include "dbuv_page.h"
#include "lc_page.h"
#include "lnetz_page.h"
#include "program.h"
#include "xlxc_page.h"

namespace korvan {

void Program::createPages() {
  Context& ctx = context_;
  Form& main = *main_;
  pages_.push_back(std::make_unique<DbPage>(ctx, main));
  pages_.push_back(std::make_unique<DbrelPage>(ctx, main));
  pages_.push_back(std::make_unique<DbmPage>(ctx, main));
  pages_.push_back(std::make_unique<DbuvPage>(ctx, main));
  pages_.push_back(std::make_unique<XlxcPage>(ctx, main));
  pages_.push_back(std::make_unique<LcPage>(ctx, main));
  pages_.push_back(std::make_unique<LNetzPage>(ctx, main, viWindow("Form6")));
}

}  // namespace korvan
