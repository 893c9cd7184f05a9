#pragma once
#include "Vault/Bytes.hpp"

#include <openssl/crypto.h>

#include <utility>

namespace tolva::Vault {

// A byte string holding key material: its storage is overwritten with zeros
// before it is released, so no copy of a key lingers in freed memory.
class SecretBytes {
 public:
  SecretBytes() = default;
  explicit SecretBytes(ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}
  // Takes over the buffer of `bytes` without copying it.
  explicit SecretBytes(Bytes&& bytes) : bytes_(std::move(bytes)) {}
  SecretBytes(const SecretBytes&) = default;
  SecretBytes(SecretBytes&& other) noexcept : bytes_(std::move(other.bytes_)) {}
  SecretBytes& operator=(SecretBytes other) noexcept {
    std::swap(bytes_, other.bytes_);
    return *this;
  }
  ~SecretBytes() { wipe(); }

  const std::uint8_t* data() const { return bytes_.data(); }
  std::size_t size() const { return bytes_.size(); }
  ByteView view() const { return bytes_; }

  bool operator==(const SecretBytes& other) const {
    return size() == other.size() && CRYPTO_memcmp(data(), other.data(), size()) == 0;
  }

 private:
  void wipe() {
    if (!bytes_.empty()) OPENSSL_cleanse(bytes_.data(), bytes_.size());
  }

  Bytes bytes_;
};

}  // namespace tolva::Vault
