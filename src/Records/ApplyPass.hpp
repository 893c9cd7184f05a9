#pragma once
#include "Records/OutgoingPayload.hpp"
#include "Records/SyncApplyOutcome.hpp"
#include "TolvaCore/Uuid.hpp"
#include "Vault/RecordKey.hpp"

#include <set>

namespace tolva::Records {

// The state of one apply pass, handed to every type step; dropped at its end.
struct ApplyPass {
  Vault::RecordKey recordKey;
  TolvaCore::Uuid device;  // this device
  const LibraryKeyProvider& libraryKey;  // asked only when a folder new here needs it
  SyncApplyOutcome outcome;
  std::set<TolvaCore::Uuid> sessionsWithNewEdits;  // renumbered at the end of the pass
};

}  // namespace tolva::Records
