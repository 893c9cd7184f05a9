#pragma once
#include "TolvaCore/Json.hpp"

#include <optional>

namespace tolva::Records {

// This device's own choices about recorded sound; never synced, except that
// `transcribesArrivals` is mirrored into this device's entry of the device list.
struct SoundSettings {
  bool uploadsSound = true;
  bool allowsMobileData = false;
  bool keepsAllSound = false;
  bool transcribesArrivals = false;

  bool operator==(const SoundSettings&) const = default;

  // All four keys required.
  TolvaCore::Json toJson() const;
  static SoundSettings fromJson(const TolvaCore::Json& json);
  // The stored value, or none when it does not read.
  static std::optional<SoundSettings> decodeStored(const std::optional<std::vector<std::uint8_t>>& stored);
};

}  // namespace tolva::Records
