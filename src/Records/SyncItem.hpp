#pragma once
#include "Records/SyncRecordType.hpp"
#include "TolvaCore/Hashing.hpp"
#include "TolvaCore/Uuid.hpp"

namespace tolva::Records {

// One synced item: a folder, a session's recording or transcript, an edit, an
// audit entry, a device, a tombstone (by the deleted item's id) or the owner
// profile (by the all-zero id).
struct SyncItem {
  SyncRecordType type = SyncRecordType::folder;
  TolvaCore::Uuid id;

  // The owner profile is one row, so its item has the all-zero id.
  static SyncItem profile() { return {SyncRecordType::profile, TolvaCore::Uuid{}}; }

  bool operator==(const SyncItem&) const = default;
};

}  // namespace tolva::Records

template <>
struct std::hash<tolva::Records::SyncItem> {
  std::size_t operator()(const tolva::Records::SyncItem& item) const noexcept {
    std::size_t seed = std::hash<std::string_view>{}(tolva::TolvaCore::rawValue(item.type));
    tolva::TolvaCore::hashCombine(seed, std::hash<tolva::TolvaCore::Uuid>{}(item.id));
    return seed;
  }
};
