#include "Records/SoundSettings.hpp"

namespace tolva::Records {

using TolvaCore::Json;

Json SoundSettings::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "uploadsSound", uploadsSound);
  TolvaCore::put(json, "allowsMobileData", allowsMobileData);
  TolvaCore::put(json, "keepsAllSound", keepsAllSound);
  TolvaCore::put(json, "transcribesArrivals", transcribesArrivals);
  return json;
}

SoundSettings SoundSettings::fromJson(const Json& json) {
  return {TolvaCore::required<bool>(json, "uploadsSound"), TolvaCore::required<bool>(json, "allowsMobileData"),
          TolvaCore::required<bool>(json, "keepsAllSound"), TolvaCore::required<bool>(json, "transcribesArrivals")};
}

std::optional<SoundSettings> SoundSettings::decodeStored(const std::optional<std::vector<std::uint8_t>>& stored) {
  if (!stored) return std::nullopt;
  try {
    return fromJson(
        TolvaCore::parseJson(std::string_view(reinterpret_cast<const char*>(stored->data()), stored->size())));
  } catch (const std::exception&) {
    // Settings that do not read count as never saved; the next save replaces them.
    return std::nullopt;
  }
}

}  // namespace tolva::Records
