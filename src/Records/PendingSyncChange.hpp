#pragma once
#include "Records/SyncItem.hpp"
#include "TolvaCore/Date.hpp"

namespace tolva::Records {

// One queued outgoing change: a row of `sync_pending`.
struct PendingSyncChange {
  enum class Change { save, remove };

  SyncItem item;
  Change change = Change::save;
  TolvaCore::Date changedAt;

  bool operator==(const PendingSyncChange&) const = default;
};

}  // namespace tolva::Records

template <>
struct tolva::TolvaCore::RawCases<tolva::Records::PendingSyncChange::Change> {
  using T = tolva::Records::PendingSyncChange::Change;
  static constexpr bool listable = true;
  static constexpr RawCase<T> table[] = {{T::save, "save"}, {T::remove, "delete"}};
};
