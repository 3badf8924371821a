// Detached Ed25519 signatures of update packages, with keys made here.

#include "signature.h"

#include <gtest/gtest.h>

#include "test_keys.h"

namespace korvan::update {
namespace {

using namespace korvan::update::testing;

// Each row feeds verifyEd25519() a key, a message and a signature and names the exact verdict, so
// that a bad key, a wrong length and a failed verification stay distinguishable.
TEST(Ed25519Signature, ValidOnlyForThePackageItWasMadeOver) {
  const Key releaseKey = newEd25519Key();
  const Key otherKey = newEd25519Key();
  // A proper public key of the wrong type: its PEM is well formed, yet it must be refused as
  // BadKey.
  const Key ecKey(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  ASSERT_TRUE(releaseKey && otherKey && ecKey);
  const QByteArray pem = publicKeyPem(releaseKey.get());
  ASSERT_TRUE(pem.startsWith("-----BEGIN PUBLIC KEY-----"));

  const QByteArray package = QByteArray("PK\x03\x04 Inhalt des Pakets ") + QByteArray(100000, 'z');
  const QByteArray signature = signWith(releaseKey.get(), package);
  // An Ed25519 signature has 64 bytes. The check also catches a failed signWith(), which returns
  // an empty array, and the rows below rely on byte 63 being there.
  ASSERT_EQ(signature.size(), 64);

  struct Case {
    const char* title;
    QByteArray pem;
    QByteArray message;
    QByteArray signature;
    SignatureCheck expected;
  };
  // The rows start from the valid triple and spoil one part of it. Flipping bit 3 of byte 5000
  // turns a 'z' (0x7A) into an 'r' (0x72), a change deep inside the package. An empty message is
  // no error: with its own signature it is valid. The two rows with the other key swap the key
  // once and the signature once.
  const Case cases[] = {
      {"valid", pem, package, signature, SignatureCheck::Valid},
      {"valid over nothing", pem, {}, signWith(releaseKey.get(), {}), SignatureCheck::Valid},
      {"missing signature", pem, package, {}, SignatureCheck::BadLength},
      {"63 bytes", pem, package, signature.left(63), SignatureCheck::BadLength},
      {"65 bytes", pem, package, signature + '\0', SignatureCheck::BadLength},
      {"message bit flipped", pem, flipBit(package, 5000, 3), signature, SignatureCheck::Invalid},
      {"message one byte longer", pem, package + ' ', signature, SignatureCheck::Invalid},
      {"signature first bit flipped", pem, package, flipBit(signature, 0, 0), SignatureCheck::Invalid},
      {"signature last bit flipped", pem, package, flipBit(signature, 63, 7), SignatureCheck::Invalid},
      {"another key", publicKeyPem(otherKey.get()), package, signature, SignatureCheck::Invalid},
      {"signed by another key", pem, package, signWith(otherKey.get(), package), SignatureCheck::Invalid},
      {"PEM garbage", "-----BEGIN PUBLIC KEY-----\nbGVlcg==\n-----END PUBLIC KEY-----\n", package, signature,
       SignatureCheck::BadKey},
      {"PEM cut short", pem.left(pem.size() / 2), package, signature, SignatureCheck::BadKey},
      {"no PEM at all", "Schlüssel", package, signature, SignatureCheck::BadKey},
      {"empty PEM", {}, package, signature, SignatureCheck::BadKey},
      {"EC key", publicKeyPem(ecKey.get()), package, signature, SignatureCheck::BadKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(verifyEd25519(c.pem, c.message, c.signature), c.expected);
  }
}

// OpenSSL reports failures as negative values beside 0 for a wrong
// signature; none of them may pass.
TEST(Ed25519Signature, OnlyAVerificationResultOfOneIsValid) {
  const struct {
    int result;
    SignatureCheck expected;
  } cases[] = {{1, SignatureCheck::Valid},
               {0, SignatureCheck::Invalid},
               {-1, SignatureCheck::Invalid},
               {2, SignatureCheck::Invalid}};
  // The row with 2 shows that the result must equal one; being positive is not enough.
  for (const auto& c : cases) EXPECT_EQ(signatureVerdict(c.result), c.expected) << c.result;
}

}  // namespace
}  // namespace korvan::update
