#pragma once
#include "Records/SessionFiles.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <set>
#include <vector>

namespace tolva::Records {

// What one apply pass reports to the sync engine.
struct SyncApplyOutcome {
  std::vector<SessionFiles> removedFiles;  // local files to delete; sessions naming none are left out
  std::set<TolvaCore::Uuid> changedSessions;
  std::int64_t heldCount = 0;  // records kept for a later pass, of any reason

  bool operator==(const SyncApplyOutcome&) const = default;
};

}  // namespace tolva::Records
