#include "Vault/WrappedKey.hpp"

namespace tolva::Vault {

TolvaCore::Json WrappedKey::toJson() const {
  TolvaCore::Json json = TolvaCore::Json::object();
  TolvaCore::put(json, "bytes", bytes);
  return json;
}

WrappedKey WrappedKey::fromJson(const TolvaCore::Json& json) {
  return WrappedKey{TolvaCore::required<Bytes>(json, "bytes")};
}

}  // namespace tolva::Vault
