#include "TolvaSync/CloudBookkeeping.hpp"

#include "TolvaCore/Json.hpp"

namespace tolva::TolvaSync {

Bytes CloudBookkeeping::encode() const {
  TolvaCore::Json json = {{"position", position}, {"generation", generation}};
  if (account) json["account"] = *account;
  const auto text = TolvaCore::dumpCompact(json);
  return Bytes(text.begin(), text.end());
}

std::optional<CloudBookkeeping> CloudBookkeeping::decode(const Bytes& bytes) {
  const auto json = TolvaCore::Json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto position = json.find("position");
  const auto generation = json.find("generation");
  if (position == json.end() || !position->is_number_integer() || generation == json.end() ||
      !generation->is_number_integer())
    return std::nullopt;
  CloudBookkeeping bookkeeping{position->get<std::int64_t>(), generation->get<std::int64_t>(), std::nullopt};
  // Only positions in the change log are ever stored; anything else is not ours.
  if (bookkeeping.position < 0) return std::nullopt;
  const auto account = json.find("account");
  if (account != json.end()) {
    if (!account->is_string()) return std::nullopt;
    bookkeeping.account = account->get<std::string>();
  }
  return bookkeeping;
}

}  // namespace tolva::TolvaSync
