#pragma once
#include "Records/SyncDeviceTier.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/Uuid.hpp"

#include <string>

namespace tolva::Records {

// One device of the synced library: an entry of the stored device list, and
// the payload of a Device record.
struct SyncDevice {
  TolvaCore::Uuid id;
  std::string name;
  std::string kind;  // "Mac", "iPad" or "iPhone"
  SyncDeviceTier tier = SyncDeviceTier::transcribes;
  bool transcribesArrivals = false;
  TolvaCore::Date lastSeen;

  bool canTranscribe() const { return tier != SyncDeviceTier::readsAndRecordsOnly; }
  bool operator==(const SyncDevice&) const = default;

  // Every key required; other keys ignored.
  TolvaCore::Json toJson() const;
  static SyncDevice fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
