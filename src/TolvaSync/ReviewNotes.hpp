#pragma once
#include "Records/SqlValue.hpp"
#include "TolvaCore/Uuid.hpp"

#include <map>
#include <optional>
#include <vector>

namespace tolva::TolvaSync {

// What the user has looked at of the two-device changes, kept on this device
// only: per recording, the shown edits of its open conflicts and of those
// reviewed. Stored as JSON {"open": {id: [ids]}, "reviewed": {id: [ids]}},
// ids in their upper-case text.
struct ReviewNotes {
  std::map<TolvaCore::Uuid, std::vector<TolvaCore::Uuid>> open;
  std::map<TolvaCore::Uuid, std::vector<TolvaCore::Uuid>> reviewed;

  bool operator==(const ReviewNotes&) const = default;

  Records::Bytes encoded() const;
  // None for bytes that are not notes.
  static std::optional<ReviewNotes> decode(const Records::Bytes& bytes);
};

}  // namespace tolva::TolvaSync
