#pragma once

// A designed network as a SPICE subcircuit that ngspice reads as it is, to
// be .include'd in the user's own test bench.

#include <QByteArray>
#include <optional>

#include "network_export.h"
#include "network_sweep.h"

namespace korvan::network {

// The subcircuit's name in every netlist.
inline constexpr char kSubcircuitName[] = "korvan_network";

// designComments with "*", then ".subckt korvan_network in out gnd" (a
// balanced network: "in_p in_n out_p out_n", each series part as two
// halves, L/2 or 2·C with half its loss, one in each line), each part as
// the ideal element with its loss resistance in series or across it, every
// value in exactNumber's form (exponents, never prefix letters: SPICE reads
// "M" as milli), and ".ends" without ".end". A wire where no series part
// joins input and output, and a loss of 0 Ω across a part, are voltage
// sources of 0 V. None where a value is not finite or below 0, or a loss
// is not finite (except an infinite one across a part: no loss), as SPICE
// could not read it.
std::optional<QByteArray> spiceNetlist(const Design& design, const ExportNote& note);

}  // namespace korvan::network
