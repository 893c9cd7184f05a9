#pragma once
#include "TolvaCore/Json.hpp"
#include "Vault/Bytes.hpp"

namespace tolva::Vault {

// A key sealed under another key: the box of its 32 bytes (60 bytes when made
// here). Stored as {"bytes": Base64 text}.
struct WrappedKey {
  Bytes bytes;

  bool operator==(const WrappedKey&) const = default;

  TolvaCore::Json toJson() const;
  // Throws TolvaCore::DecodingError when "bytes" is missing or not Base64.
  static WrappedKey fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Vault

template <>
struct std::hash<tolva::Vault::WrappedKey> {
  std::size_t operator()(const tolva::Vault::WrappedKey& key) const noexcept {
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(key.bytes.data()), key.bytes.size()));
  }
};
