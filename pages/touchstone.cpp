/*
 * Describes a designed ladder by its two-port scattering parameters and writes them as Touchstone
 * text. Both public functions use sParametersAt, which multiplies the parts into one chain matrix
 * and converts it for the reference resistance z0. A bad z0 yields no result, while a frequency
 * that fails only loses its row.
 */
#include "touchstone.h"

#include <cmath>

#include "fpflags.h"

namespace korvan::network {

namespace {

bool finite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// The chain matrix [[A, B], [C, D]] of the parts from port 1 to port 2.
struct Chain {
  // Starts as the identity, a plain through connection.
  Complex A = 1.0, B = 0.0, C = 0.0, D = 1.0;
};

std::optional<SParameters> sParametersAt(const Design& design, double f, double z0) {
  if (!std::isfinite(z0) || !(z0 > 0.0)) return std::nullopt;
  Chain m;
  for (const Part& part : design.parts) {
    const std::optional<Complex> Z = partImpedance(part, f);
    if (!Z) return std::nullopt;
    if (part.placement == Placement::Series) {
      // × [[1, Z], [0, 1]]
      m.B += m.A * *Z;
      m.D += m.C * *Z;
    } else {
      // × [[1, 0], [1/Z, 1]]
      const Complex Y = 1.0 / *Z;
      m.A += m.B * Y;
      m.C += m.D * Y;
    }
  }
  // Dividing B and multiplying C by z0 makes all four terms dimensionless. One series 50 Ω part at
  // z0 = 50 gives b = 1, c = 0, delta = 3, s11 = 1/3 and s21 = 2/3.
  const Complex b = m.B / z0;
  const Complex c = m.C * z0;
  const Complex delta = m.A + b + c + m.D;
  SParameters s{(m.A + b - c - m.D) / delta, 2.0 / delta, 2.0 * (m.A * m.D - m.B * m.C) / delta,
                (-m.A + b - c + m.D) / delta};
  if (!finite(s.s11) || !finite(s.s21) || !finite(s.s12) || !finite(s.s22)) return std::nullopt;
  return s;
}

}  // namespace

std::optional<SParameters> sParameters(const Design& design, double f, double z0) {
  FloatFlagsKeeper keep;
  return sParametersAt(design, f, z0);
}

std::optional<QByteArray> touchstoneFile(const Design& design, const std::vector<double>& frequencies, double z0,
                                         const ExportNote& note) {
  if (!std::isfinite(z0) || !(z0 > 0.0)) return std::nullopt;
  FloatFlagsKeeper keep;
  QByteArray text = designComments(design, note, "!");
  text += "# Hz S RI R " + exactNumber(z0) + '\n';
  text.reserve(text.size() + static_cast<qsizetype>(frequencies.size()) * 9 * 25);
  double previous = -HUGE_VAL;
  for (const double f : frequencies) {
    // Keeps the rows strictly ascending; duplicates, steps back and NaN are dropped.
    if (!(f > previous)) continue;
    const std::optional<SParameters> s = sParametersAt(design, f, z0);
    if (!s) continue;
    // Set only after success, so a failed frequency does not hold back later ones.
    previous = f;
    text += exactNumber(f);
    for (const Complex value : {s->s11, s->s21, s->s12, s->s22}) {
      text += ' ';
      text += exactNumber(value.real());
      text += ' ';
      text += exactNumber(value.imag());
    }
    text += '\n';
  }
  return text;
}

}  // namespace korvan::network
