#pragma once
#include "TolvaCore/Date.hpp"

#include <cstdint>
#include <variant>

namespace tolva::LibraryUI {

// What the library window's sync line says.
struct LibrarySyncStatus {
  enum class SyncPause { noConnection, iCloudFull, signedOut };

  struct NothingToSay {
    bool operator==(const NothingToSay&) const = default;
  };
  struct UpToDate {
    TolvaCore::Date lastSynced;
    bool operator==(const UpToDate&) const = default;
  };
  struct Syncing {
    std::int64_t itemsLeft = 0;
    bool operator==(const Syncing&) const = default;
  };
  struct Paused {
    SyncPause reason = SyncPause::noConnection;
    bool operator==(const Paused&) const = default;
  };
  std::variant<NothingToSay, UpToDate, Syncing, Paused> value;

  // False only for nothingToSay: the line is shown only when this holds.
  bool hasSomethingToSay() const { return !std::holds_alternative<NothingToSay>(value); }

  bool operator==(const LibrarySyncStatus&) const = default;
};

}  // namespace tolva::LibraryUI
