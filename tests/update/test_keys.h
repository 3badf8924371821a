/*
 * Wraps the OpenSSL calls that signature tests need: make a key, export its public half as PEM,
 * sign bytes and damage single bits. Failures come back as a null key or an empty array, so
 * callers check the result. OpenSSL objects are held by unique_ptr and freed on each return path.
 */
#pragma once

// Ed25519 keys made at test time, and signatures with them, for update
// packages.

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QByteArray>
#include <memory>

namespace korvan::update::testing {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

inline Key newEd25519Key() { return Key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")); }

inline QByteArray publicKeyPem(EVP_PKEY* key) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  if (PEM_write_bio_PUBKEY(bio.get(), key) != 1) return {};
  char* data = nullptr;
  // The pointer leads into the BIO's own memory, so the bytes are copied into the result before
  // the BIO is freed.
  const long size = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, size);
}

inline QByteArray signWith(EVP_PKEY* key, const QByteArray& data) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  QByteArray signature(64, '\0');
  size_t length = size_t(signature.size());
  // Ed25519 does its own hashing: the digest must be null, and the message is signed in one call.
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size())) != 1)
    return {};
  signature.resize(qsizetype(length));
  return signature;
}

// Works on a copy, so the caller's bytes stay intact. Bit 0 is the lowest.
inline QByteArray flipBit(QByteArray bytes, qsizetype byte, int bit) {
  bytes[byte] = char(bytes[byte] ^ (1 << bit));
  return bytes;
}

}  // namespace korvan::update::testing
