#include "fpflags.h"

#include <cfenv>

#include "errors.h"

namespace korvan {

namespace {
constexpr int kWatched = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
}

void clearFloatFlags() { std::feclearexcept(kWatched); }

void throwIfFloatFlagsRaised() {
  const int raised = std::fetestexcept(kWatched);
  if (raised == 0) return;
  std::feclearexcept(kWatched);
  // A division by zero or an overflow usually comes first and the invalid
  // operation is its consequence (inf - inf, inf * 0), so name those first.
  if (raised & FE_DIVBYZERO) throw FloatError(QStringLiteral("Gleitkommadivision durch Null"));
  if (raised & FE_OVERFLOW) throw FloatError(QStringLiteral("Gleitkommaüberlauf"));
  throw FloatError(QStringLiteral("Ungültige Gleitkommaoperation"));
}

FloatFlagsKeeper::FloatFlagsKeeper() : saved_(std::fetestexcept(FE_ALL_EXCEPT)) {}

FloatFlagsKeeper::~FloatFlagsKeeper() {
  std::feclearexcept(FE_ALL_EXCEPT);
  if (saved_ != 0) std::feraiseexcept(saved_);
}

}  // namespace korvan
