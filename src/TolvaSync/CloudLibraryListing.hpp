#pragma once
#include "Records/SealedSyncRecord.hpp"
#include "TolvaCore/Date.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tolva::TolvaSync {

// What the cloud holds of the library, read whole. Empty: no counts, no
// change, no authored record, no devices.
struct CloudLibraryListing {
  std::map<Records::SyncRecordType, std::int64_t> counts;
  std::optional<TolvaCore::Date> lastChange;
  // The most recently changed record of a type that can change after it is made.
  std::optional<Records::SealedSyncRecord> lastAuthored;
  std::vector<Records::SealedSyncRecord> devices;

  bool operator==(const CloudLibraryListing&) const = default;
};

}  // namespace tolva::TolvaSync
