#pragma once

// Floating-point failures are not masked: a calculation that divides by zero,
// overflows or computes an invalid value stops at the next field write or at
// the end of its handler. These helpers read and keep the FPU's sticky flags.

namespace korvan {

// Clears the division-by-zero, overflow and invalid-operation flags.
void clearFloatFlags();

// Throws FloatError with the German message if one of the flags is raised.
void throwIfFloatFlagsRaised();

// Keeps the caller's flags across code that may raise flags of its own
// (number conversion, widgets reacting to a model change).
class FloatFlagsKeeper {
 public:
  FloatFlagsKeeper();
  ~FloatFlagsKeeper();
  FloatFlagsKeeper(const FloatFlagsKeeper&) = delete;
  FloatFlagsKeeper& operator=(const FloatFlagsKeeper&) = delete;

 private:
  int saved_;
};

}  // namespace korvan
