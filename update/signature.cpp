#include "signature.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>
#include <memory>

namespace korvan::update {

namespace {

constexpr qsizetype kEd25519SignatureBytes = 64;

struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};
struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// A public key needs no pass phrase; without this callback OpenSSL would ask
// for one on the terminal.
int refusePassPhrase(char*, int, int, void*) { return 0; }

std::unique_ptr<EVP_PKEY, KeyFree> readEd25519Key(const QByteArray& pem) {
  if (pem.isEmpty() || pem.size() > INT_MAX) return nullptr;
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
  if (!bio) return nullptr;
  std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, refusePassPhrase, nullptr));
  if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return nullptr;
  return key;
}

SignatureCheck check(const QByteArray& publicKeyPem, QByteArrayView message, const QByteArray& signature) {
  const auto key = readEd25519Key(publicKeyPem);
  if (!key) return SignatureCheck::BadKey;
  if (signature.size() != kEd25519SignatureBytes) return SignatureCheck::BadLength;

  std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return SignatureCheck::Invalid;
  // An empty view may have no data pointer at all.
  static const unsigned char kNothing = 0;
  const auto* bytes = message.isEmpty() ? &kNothing : reinterpret_cast<const unsigned char*>(message.data());
  const int verdict = EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                       size_t(signature.size()), bytes, size_t(message.size()));
  return signatureVerdict(verdict);
}

}  // namespace

SignatureCheck signatureVerdict(int verifyResult) {
  return verifyResult == 1 ? SignatureCheck::Valid : SignatureCheck::Invalid;
}

SignatureCheck verifyEd25519(const QByteArray& publicKeyPem, QByteArrayView message, const QByteArray& signature) {
  const SignatureCheck result = check(publicKeyPem, message, signature);
  // A refusal leaves entries in the thread's OpenSSL error queue, where the
  // next TLS connection of the same thread would find them.
  ERR_clear_error();
  return result;
}

}  // namespace korvan::update
