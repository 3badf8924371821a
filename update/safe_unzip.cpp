#include "safe_unzip.h"

namespace korvan::update {

UnpackResult unpackArchive(const QString&, const QString&, const UnpackLimits&) {
  return {false, QStringLiteral("Entpacken ist noch nicht möglich."), {}};
}

}  // namespace korvan::update
