#include "Vault/AesGcm.hpp"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace tolva::Vault::AesGcm {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL takes lengths as int: feed long inputs in pieces.
constexpr std::size_t piece = std::size_t(1) << 30;

bool update(EVP_CIPHER_CTX* context, bool encrypting, std::uint8_t* out, const std::uint8_t* in,
            std::size_t size) {
  while (size > 0) {
    const int step = static_cast<int>(std::min(size, piece));
    int written = 0;
    const int ok = encrypting ? EVP_EncryptUpdate(context, out, &written, in, step)
                              : EVP_DecryptUpdate(context, out, &written, in, step);
    if (ok != 1 || written != step) return false;
    if (out) out += step;
    in += step;
    size -= static_cast<std::size_t>(step);
  }
  return true;
}

// Fetched once: an implicit fetch on every init costs a provider lookup per frame.
const EVP_CIPHER* cipher() {
  static EVP_CIPHER* const fetched = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
  return fetched;
}

}  // namespace

bool encrypt(const SymmetricKey& key, const std::uint8_t* nonce, ByteView plaintext, ByteView associatedData,
             std::uint8_t* ciphertext, std::uint8_t* tag) {
  Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // GCM's final step writes nothing, but wants somewhere to write it.
  std::uint8_t finalOutput[16];
  int written = 0;
  return context && cipher() && EVP_EncryptInit_ex(context.get(), cipher(), nullptr, key.bytes().data(), nonce) == 1 &&
         update(context.get(), true, nullptr, associatedData.data(), associatedData.size()) &&
         update(context.get(), true, ciphertext, plaintext.data(), plaintext.size()) &&
         EVP_EncryptFinal_ex(context.get(), finalOutput, &written) == 1 &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize), tag) == 1;
}

bool decrypt(const SymmetricKey& key, const std::uint8_t* nonce, ByteView ciphertext, ByteView associatedData,
             const std::uint8_t* tag, std::uint8_t* plaintext) {
  Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // GCM's final step writes nothing, but wants somewhere to write it.
  std::uint8_t finalOutput[16];
  int written = 0;
  return context && cipher() && EVP_DecryptInit_ex(context.get(), cipher(), nullptr, key.bytes().data(), nonce) == 1 &&
         update(context.get(), false, nullptr, associatedData.data(), associatedData.size()) &&
         update(context.get(), false, plaintext, ciphertext.data(), ciphertext.size()) &&
         EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize),
                             const_cast<std::uint8_t*>(tag)) == 1 &&
         EVP_DecryptFinal_ex(context.get(), finalOutput, &written) == 1;
}

}  // namespace tolva::Vault::AesGcm
