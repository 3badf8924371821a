/*
 * Builds the messages of both conversion errors around the refused text; the functions return the
 * error, and the caller throws it.
 */
#include "errors.h"

namespace korvan {

ConversionError ConversionError::notAFloat(const QString& text) {
  return ConversionError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
}

ConversionError ConversionError::notAnInteger(const QString& text) {
  return ConversionError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
}

}  // namespace korvan
