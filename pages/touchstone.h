#pragma once

// A designed network as a Touchstone 1.1 file of its two-port
// S-parameters, for circuit simulators and network analysers.

#include <QByteArray>
#include <optional>
#include <vector>

#include "network_export.h"
#include "network_sweep.h"

namespace korvan::network {

// The S-parameters of the parts alone (without Z1 and Z2), port 1 at the
// source side, both ports referred to the real z0.
struct SParameters {
  Complex s11, s21, s12, s22;
};
// None where a part has no impedance at f (see partImpedance), the
// S-parameters are not finite (a shunt part of no impedance), or z0 is not
// finite and positive.
std::optional<SParameters> sParameters(const Design& design, double f, double z0);

// The file: designComments with "!", the option line "# Hz S RI R <z0>",
// then "f S11re S11im S21re S21im S12re S12im S22re S22im" per frequency,
// every number in exactNumber's form, lines ended by LF. Frequencies
// without an answer, and those not above the previous line's (the format
// wants them rising), are left out. None for a z0 that is not finite and
// positive.
std::optional<QByteArray> touchstoneFile(const Design& design, const std::vector<double>& frequencies, double z0,
                                         const ExportNote& note);

}  // namespace korvan::network
