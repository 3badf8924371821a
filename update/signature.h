#pragma once

// Detached Ed25519 signatures: a package is taken only when the 64 bytes
// next to it were made over exactly its bytes by the holder of the release
// key.

#include <QByteArray>
#include <QByteArrayView>

namespace korvan::update {

enum class SignatureCheck {
  Valid,
  BadKey,     // the PEM text is no Ed25519 public key
  BadLength,  // a signature is exactly 64 bytes
  Invalid,    // made over other bytes or with another key
};

// The verdict on what OpenSSL's EVP_DigestVerify returned: 1 is a valid
// signature; 0 is a wrong one, and a negative or any other value a failure
// that proves nothing.
SignatureCheck signatureVerdict(int verifyResult);

SignatureCheck verifyEd25519(const QByteArray& publicKeyPem, QByteArrayView message, const QByteArray& signature);

}  // namespace korvan::update
