#pragma once

// The rows of the re-formatting after a change of the display options, in
// the order Anzeige_Format runs them. A page adds its step under its row.

namespace korvan {

enum class ReformatRow {
  DbVoltage = 1,
  DbPower,
  DbRelative,
  DbmImpedance,
  DbmPower,
  DbuvVoltage,
  DbuvImpedance,
  ReactanceInductorFrequency,
  ReactanceInductance,
  ReactanceCapacitorFrequency,
  ReactanceCapacitance,
  RlcSeries,
  RlcParallel,
  LcParallel,
  LcSeries,
  RcNetworks,
  Attenuator,
  TransformParallelResistance,
  TransformParallelElements,
  RNetwork,
  LNetwork,
  PiNetwork,
  TNetwork,
  Vswr,
};

}  // namespace korvan
