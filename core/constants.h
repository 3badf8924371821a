#pragma once

// Physical and conversion constants shared by the pages and windows.

namespace korvan {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 6.283185307179586477;
// The component pages calculate in extended precision.
inline constexpr long double kPiExtended = 3.1415926535897932385L;
inline constexpr long double kTwoPiExtended = 6.283185307179586477L;
inline constexpr long double kOneOverTwoPiExtended = 0.15915494309189533577L;
inline constexpr long double kPiSquaredExtended = 9.869604401089358619L;

// 0 dBm.
inline constexpr double kMilliwatt = 0.001;
// 0 dBµV.
inline constexpr double kMicrovolt = 1e-6;
// Peak-to-peak over RMS voltage of a sine.
inline constexpr double kTwoRootTwo = 2.8284271247461903;
// Peak over RMS of a sine.
inline constexpr double kRootTwo = 1.4142135623730951;

}  // namespace korvan
