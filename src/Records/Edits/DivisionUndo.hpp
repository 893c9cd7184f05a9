#pragma once
#include "Records/Edits/EditAction.hpp"
#include "Records/SpeakerLabel.hpp"
#include "TolvaCore/SpeakerID.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tolva::Records {

// What a begun speaker division puts back when it is undone; the session's
// "divisionUndo" artifact, never synced.
struct DivisionUndo {
  std::map<TolvaCore::SpeakerID, SpeakerLabel> speakers;
  std::optional<std::int64_t> declaredParticipants;
  std::vector<EditAction> speakerEdits;  // the speaker edits in force, in log order

  bool operator==(const DivisionUndo&) const = default;

  // "speakers" the flat array of number and label pairs; "declaredParticipants"
  // left out when absent.
  TolvaCore::Json toJson() const;
  static DivisionUndo fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
