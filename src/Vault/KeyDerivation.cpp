#include "Vault/KeyDerivation.hpp"

#include "Vault/SecretBytes.hpp"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <memory>
#include <stdexcept>

namespace tolva::Vault {

namespace {

// Fetched once: fetching is a lookup in the provider tables, far slower than
// the derivation itself.
EVP_KDF* hkdf() {
  static EVP_KDF* const kdf = EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_HKDF, nullptr);
  if (!kdf) throw std::runtime_error("HKDF is not available");
  return kdf;
}

}  // namespace

SymmetricKey hkdfSha256(ByteView keyMaterial, ByteView salt, ByteView info) {
  std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)> context(EVP_KDF_CTX_new(hkdf()), &EVP_KDF_CTX_free);
  if (!context) throw std::runtime_error("HKDF context");
  char digest[] = "SHA256";
  OSSL_PARAM params[5];
  std::size_t count = 0;
  params[count++] = OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
  params[count++] = OSSL_PARAM_construct_octet_string(
      OSSL_KDF_PARAM_KEY, const_cast<std::uint8_t*>(keyMaterial.data()), keyMaterial.size());
  if (!salt.empty())
    params[count++] = OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT,
                                                        const_cast<std::uint8_t*>(salt.data()), salt.size());
  params[count++] =
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<std::uint8_t*>(info.data()), info.size());
  params[count] = OSSL_PARAM_construct_end();
  Bytes output(SymmetricKey::byteCount);
  if (EVP_KDF_derive(context.get(), output.data(), output.size(), params) != 1)
    throw std::runtime_error("HKDF derivation");
  const SecretBytes wiped(std::move(output));
  return SymmetricKey::fromBytes(wiped.view());
}

std::array<std::uint8_t, 32> hmacSha256(ByteView key, ByteView message) {
  std::array<std::uint8_t, 32> code{};
  std::size_t length = 0;
  // An empty key still needs a valid pointer.
  static const std::uint8_t none = 0;
  if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key.empty() ? &none : key.data(), key.size(),
                 message.data(), message.size(), code.data(), code.size(), &length) ||
      length != code.size())
    throw std::runtime_error("HMAC-SHA256");
  return code;
}

std::array<std::uint8_t, 32> sha256(ByteView data) {
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 || length != 32)
    throw std::runtime_error("SHA-256");
  return digest;
}

}  // namespace tolva::Vault
