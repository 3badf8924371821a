#include "signature.h"

namespace korvan::update {

SignatureCheck verifyEd25519(const QByteArray&, QByteArrayView, const QByteArray&) { return SignatureCheck::Invalid; }

}  // namespace korvan::update
