#pragma once

// The whole program, shown with two decimals as the level pages' expected
// texts are written.

#include "program_fixture.h"

namespace korvan::level_pages {

class LevelPagesTest : public korvan::testing::ProgramFixture {
 protected:
  LevelPagesTest() { setDecimals(2); }
};

}  // namespace korvan::level_pages
