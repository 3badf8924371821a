// Detached Ed25519 signatures of update packages, with keys made here.

#include "signature.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace korvan::update {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

QByteArray publicPem(EVP_PKEY* key) {
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
  if (PEM_write_bio_PUBKEY(bio.get(), key) != 1) return {};
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio.get(), &data);
  return QByteArray(data, size);
}

QByteArray sign(EVP_PKEY* key, const QByteArray& message) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  QByteArray signature(64, '\0');
  size_t length = size_t(signature.size());
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key) != 1 ||
      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size())) != 1)
    return {};
  signature.resize(qsizetype(length));
  return signature;
}

QByteArray flipBit(QByteArray bytes, qsizetype byte, int bit) {
  bytes[byte] = char(bytes[byte] ^ (1 << bit));
  return bytes;
}

TEST(Ed25519Signature, ValidOnlyForThePackageItWasMadeOver) {
  const Key releaseKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const Key otherKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
  const Key ecKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  ASSERT_TRUE(releaseKey && otherKey && ecKey);
  const QByteArray pem = publicPem(releaseKey.get());
  ASSERT_TRUE(pem.startsWith("-----BEGIN PUBLIC KEY-----"));

  const QByteArray package = QByteArray("PK\x03\x04 Inhalt des Pakets ") + QByteArray(100000, 'z');
  const QByteArray signature = sign(releaseKey.get(), package);
  ASSERT_EQ(signature.size(), 64);

  struct Case {
    const char* title;
    QByteArray pem;
    QByteArray message;
    QByteArray signature;
    SignatureCheck expected;
  };
  const Case cases[] = {
      {"valid", pem, package, signature, SignatureCheck::Valid},
      {"valid over nothing", pem, {}, sign(releaseKey.get(), {}), SignatureCheck::Valid},
      {"missing signature", pem, package, {}, SignatureCheck::BadLength},
      {"63 bytes", pem, package, signature.left(63), SignatureCheck::BadLength},
      {"65 bytes", pem, package, signature + '\0', SignatureCheck::BadLength},
      {"message bit flipped", pem, flipBit(package, 5000, 3), signature, SignatureCheck::Invalid},
      {"message one byte longer", pem, package + ' ', signature, SignatureCheck::Invalid},
      {"signature first bit flipped", pem, package, flipBit(signature, 0, 0), SignatureCheck::Invalid},
      {"signature last bit flipped", pem, package, flipBit(signature, 63, 7), SignatureCheck::Invalid},
      {"another key", publicPem(otherKey.get()), package, signature, SignatureCheck::Invalid},
      {"signed by another key", pem, package, sign(otherKey.get(), package), SignatureCheck::Invalid},
      {"PEM garbage", "-----BEGIN PUBLIC KEY-----\nbGVlcg==\n-----END PUBLIC KEY-----\n", package, signature,
       SignatureCheck::BadKey},
      {"PEM cut short", pem.left(pem.size() / 2), package, signature, SignatureCheck::BadKey},
      {"no PEM at all", "Schlüssel", package, signature, SignatureCheck::BadKey},
      {"empty PEM", {}, package, signature, SignatureCheck::BadKey},
      {"EC key", publicPem(ecKey.get()), package, signature, SignatureCheck::BadKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(verifyEd25519(c.pem, c.message, c.signature), c.expected);
  }
}

}  // namespace
}  // namespace korvan::update
