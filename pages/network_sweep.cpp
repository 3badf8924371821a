#include "network_sweep.h"

#include <algorithm>
#include <cmath>

#include "constants.h"
#include "fpflags.h"

namespace korvan::network {

namespace {

bool finite(Complex z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// a / b without the library's care for infinite parts, which costs more
// than the rest of a point; what is not finite is refused afterwards.
Complex divide(Complex a, Complex b) {
  const double d = std::norm(b);
  return {(a.real() * b.real() + a.imag() * b.imag()) / d, (a.imag() * b.real() - a.real() * b.imag()) / d};
}

bool usableValue(const Part& part) {
  return std::isfinite(part.value) && part.value >= 0.0 && !(part.kind == PartKind::Capacitor && part.value == 0.0);
}

// The ideal part's reactance and susceptance at angular frequency w > 0.
double reactance(const Part& part, double w) {
  return part.kind == PartKind::Inductor ? w * part.value : -1.0 / (w * part.value);
}
double susceptance(const Part& part, double w) {
  return part.kind == PartKind::Inductor ? -1.0 / (w * part.value) : w * part.value;
}

// The part at angular frequency w > 0; the callers keep the flags.
std::optional<Complex> impedanceAt(const Part& part, double w) {
  if (!usableValue(part)) return std::nullopt;
  const double X = reactance(part, w);
  Complex Z;
  switch (part.lossForm) {
    case LossForm::None:
      Z = {0.0, X};
      break;
    case LossForm::Series:
      Z = {part.lossOhm, X};
      break;
    case LossForm::Parallel: {
      // R·jX / (R + jX), in real arithmetic; a short on either side shorts both.
      const double R = part.lossOhm;
      if (std::isinf(R) && R > 0.0) {
        Z = {0.0, X};
        break;
      }
      const double denominator = R * R + X * X;
      Z = denominator == 0.0 ? Complex() : Complex(R * X * X / denominator, R * R * X / denominator);
      break;
    }
  }
  if (!finite(Z)) return std::nullopt;
  return Z;
}

// The same part as an admittance, for a shunt part: without a division
// where the part is lossless or its loss lies across it.
std::optional<Complex> admittanceAt(const Part& part, double w) {
  if (!usableValue(part)) return std::nullopt;
  Complex Y;
  switch (part.lossForm) {
    case LossForm::None:
      Y = {0.0, susceptance(part, w)};
      break;
    case LossForm::Parallel:
      Y = {1.0 / part.lossOhm, susceptance(part, w)};
      break;
    case LossForm::Series:
      Y = divide(1.0, {part.lossOhm, reactance(part, w)});
      break;
  }
  if (!finite(Y)) return std::nullopt;
  return Y;
}

bool validFrequency(double f) { return std::isfinite(f) && f > 0.0; }

// Voltage and current at the input with the load current 1 A, from the load
// towards the source: a series part adds its voltage, a shunt part its
// current.
struct InputWave {
  Complex V;
  Complex I;
};

std::optional<InputWave> inputWave(const Design& design, double w) {
  Complex V = design.load;
  Complex I = 1.0;
  for (auto part = design.parts.rbegin(); part != design.parts.rend(); ++part) {
    if (part->placement == Placement::Series) {
      const std::optional<Complex> Z = impedanceAt(*part, w);
      if (!Z) return std::nullopt;
      V += I * *Z;
    } else {
      const std::optional<Complex> Y = admittanceAt(*part, w);
      if (!Y) return std::nullopt;
      I += V * *Y;
    }
  }
  if (!finite(V) || !finite(I)) return std::nullopt;
  return InputWave{V, I};
}

std::optional<SweepPoint> pointAt(const Design& design, double f) {
  const double R1 = design.source.real();
  const double R2 = design.load.real();
  if (!validFrequency(f) || !(R1 > 0.0) || !(R2 > 0.0) || !finite(design.source) || !finite(design.load))
    return std::nullopt;
  const std::optional<InputWave> wave = inputWave(design, kTwoPi * f);
  if (!wave) return std::nullopt;

  SweepPoint point;
  point.f = f;
  point.zin = divide(wave->V, wave->I);
  point.gamma = divide(point.zin - std::conj(design.source), point.zin + design.source);
  const double gammaNorm = std::norm(point.gamma);
  if (!finite(point.zin) || !(gammaNorm < 1.0)) return std::nullopt;
  const double gammaAbs = std::sqrt(gammaNorm);
  point.swr = (1.0 + gammaAbs) / (1.0 - gammaAbs);
  point.rlDb = gammaAbs < 1e-16 ? kMaxReturnLossDb : -10.0 * std::log10(gammaNorm);

  // The load current is 1 A: the load takes R2, the EMF behind Z1 that
  // drives it offers |E|²/(4·R1).
  const Complex emf = wave->V + design.source * wave->I;
  const double powerRatio = std::norm(emf) / (4.0 * R1 * R2);
  if (!std::isfinite(powerRatio) || !(powerRatio > 0.0)) return std::nullopt;
  point.tlDb = 10.0 * std::log10(powerRatio);
  return point;
}

}  // namespace

std::optional<Complex> partImpedance(const Part& part, double f) {
  if (!validFrequency(f)) return std::nullopt;
  FloatFlagsKeeper keep;
  return impedanceAt(part, kTwoPi * f);
}

Part withValue(const Part& part, double value) {
  FloatFlagsKeeper keep;
  Part changed = part;
  changed.value = value;
  if (part.lossForm != LossForm::None && part.value > 0.0 && value > 0.0) {
    const double ratio = part.kind == PartKind::Inductor ? value / part.value : part.value / value;
    changed.lossOhm = part.lossOhm * ratio;
  }
  return changed;
}

std::optional<SweepPoint> analyseAt(const Design& design, double f) {
  FloatFlagsKeeper keep;
  return pointAt(design, f);
}

std::vector<double> sweepFrequencies(double start, double stop, int count, SweepScale scale) {
  if (count < 2 || count > kMaxSweepCount || !std::isfinite(start) || !std::isfinite(stop) || stop < start) return {};
  if (scale == SweepScale::Logarithmic && !(start > 0.0)) return {};
  FloatFlagsKeeper keep;
  std::vector<double> frequencies(static_cast<std::size_t>(count));
  const double last = count - 1;
  const double logStart = scale == SweepScale::Logarithmic ? std::log(start) : 0.0;
  const double logStop = scale == SweepScale::Logarithmic ? std::log(stop) : 0.0;
  for (int i = 0; i < count; ++i) {
    // std::lerp is exact at both ends and monotone in between.
    const double t = i / last;
    frequencies[i] =
        scale == SweepScale::Linear ? std::lerp(start, stop, t) : std::exp(std::lerp(logStart, logStop, t));
  }
  // exp(log(x)) need not give x back; nor must rounding step outside.
  frequencies.front() = start;
  frequencies.back() = stop;
  for (double& f : frequencies) f = std::clamp(f, start, stop);
  return frequencies;
}

std::vector<SweepPoint> sweep(const Design& design, const std::vector<double>& frequencies) {
  FloatFlagsKeeper keep;
  std::vector<SweepPoint> points;
  points.reserve(frequencies.size());
  for (double f : frequencies)
    if (const std::optional<SweepPoint> point = pointAt(design, f)) points.push_back(*point);
  return points;
}

std::vector<PathStep> impedancePath(const Design& design, double f) {
  FloatFlagsKeeper keep;
  if (!pointAt(design, f)) return {};
  const double w = kTwoPi * f;
  std::vector<PathStep> path;
  path.reserve(design.parts.size());
  Complex Z = design.load;
  for (std::size_t i = design.parts.size(); i-- > 0;) {
    const Part& part = design.parts[i];
    const Complex partZ = *impedanceAt(part, w);
    const Complex next = part.placement == Placement::Series ? Z + partZ : 1.0 / (1.0 / Z + 1.0 / partZ);
    if (!finite(next)) return {};
    path.push_back({i, part.placement, partZ, Z, next});
    Z = next;
  }
  return path;
}

Complex pathPoint(const PathStep& step, double t) {
  FloatFlagsKeeper keep;
  if (step.placement == Placement::Series) return step.from + t * step.partZ;
  return 1.0 / (1.0 / step.from + t / step.partZ);
}

}  // namespace korvan::network
