#pragma once
#include "Records/SyncDevice.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace tolva::TolvaSync {

// A recording whose transcript was corrected on two devices while apart.
struct TwoDeviceChange {
  TolvaCore::Uuid recordingID;
  std::string recordingTitle;  // as it was when the entry was computed
  std::optional<Records::SyncDevice> otherDevice;  // none when unnamed or not in the device list
  std::int64_t places = 0;  // unreviewed conflicting segments, at least 1

  const TolvaCore::Uuid& id() const { return recordingID; }
  bool operator==(const TwoDeviceChange&) const = default;
};

}  // namespace tolva::TolvaSync
