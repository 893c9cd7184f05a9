#pragma once
#include "TolvaSync/SyncState.hpp"

#include <vector>

namespace tolva::TolvaSync {

// The sync decision: one signal turns the current state into the next and an
// ordered list of actions. Touches nothing else: no storage, cloud or clock.
// A plain value without locking; its owner runs it on one thread at a time.
class SyncStateMachine {
 public:
  SyncState state = SyncState::off;

  // Moves to the next state and answers the actions to perform, in order.
  std::vector<SyncAction> handle(const SyncSignal& signal);
};

}  // namespace tolva::TolvaSync
