#pragma once

// The port impedances of the matching-network pages, each entered as a
// real part and an imaginary part in fields of their own.

#include <QString>
#include <functional>
#include <optional>

#include "engtext.h"

namespace korvan::network {

// Real part, "470,000Ω " or "4,700E+02 Ω ".
inline const QString kRealPartUnit = kOhm + " ";
inline const QString kRealPartLower = QStringLiteral("1e-6");
inline const QString kRealPartUpper = QStringLiteral("1e+9");
// Imaginary part, written with a blank first (TextForm::ImaginaryPart).
inline const QString kImaginaryPartLower = QStringLiteral("-1e+5");
inline const QString kImaginaryPartUpper = QStringLiteral("1e+5");

inline const QString kEqualRealParts = QStringLiteral(
    "Die Eingaben von Z1 (Realteil) und Z2 (Realteil) sind gleich groß\r\reine Anpassung ist nicht nötig! ");

// The check of a real-part field: equal real parts need no matching network
// (and have none). Only the real parts are compared.
inline std::function<std::optional<QString>(double)> refuseEqualRealPart(std::function<double()> otherRealPart) {
  return [otherRealPart = std::move(otherRealPart)](double value) -> std::optional<QString> {
    if (value == otherRealPart()) return kEqualRealParts;
    return std::nullopt;
  };
}

}  // namespace korvan::network
