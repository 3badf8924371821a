#pragma once

// The voltage-and-current windows of the attenuator and the R, L, Pi and T
// matching networks: one family, told apart by the table below.

#include <QString>
#include <array>
#include <memory>

#include "model.h"

namespace korvan {

struct ViWindowKind {
  QString form;     // Form4 ... Form8
  QString caption;  // window caption, blanks as designed
};

inline const std::array<ViWindowKind, 5> kViWindows = {{
    {"Form4", "Rivezod          Spannung und Strom in Dämpfungsgliedern"},
    {"Form5", "Rivezod                    U und I im R-Netzwerk"},
    {"Form6", "Rivezod                    U und I im L-Netzwerk"},
    {"Form7", "Rivezod                    U und I im Pi-Netzwerk"},
    {"Form8", "Rivezod                    U und I im T-Netzwerk"},
}};

std::unique_ptr<Form> createViWindow(const ViWindowKind& kind, HandlerRunner& runner);

}  // namespace korvan
