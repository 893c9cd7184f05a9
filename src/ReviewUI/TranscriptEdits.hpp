#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolva::ReviewUI {

using TolvaCore::SpeakerID;
using TolvaCore::Uuid;

// One correction a review screen asks for, naming its segment by id.
struct SegmentEdit {
  struct SetText {
    Uuid segment;
    std::string text;
    bool operator==(const SetText&) const = default;
  };
  struct SetSpeaker {
    Uuid segment;
    std::optional<SpeakerID> speaker;
    bool operator==(const SetSpeaker&) const = default;
  };
  struct SetChecked {
    Uuid segment;
    bool isChecked = false;
    bool operator==(const SetChecked&) const = default;
  };
  // The first `offset` characters stay; the rest becomes segment `newSegment`.
  struct Split {
    Uuid segment;
    std::int64_t offset = 0;
    Uuid newSegment;
    bool operator==(const Split&) const = default;
  };
  struct MergeWithPrevious {
    Uuid segment;
    bool operator==(const MergeWithPrevious&) const = default;
  };

  std::variant<SetText, SetSpeaker, SetChecked, Split, MergeWithPrevious> value;
  Uuid segment() const;
  bool operator==(const SegmentEdit&) const = default;
};

// All the corrections of one transcript, in the order they were asked for.
struct TranscriptEdits {
  std::vector<SegmentEdit> segmentEdits;
  std::map<SpeakerID, SpeakerID> mergedSpeakers;  // joined → joined into
  std::optional<TolvaCore::Date> approvedAt;

  // Follows the joins to their end; a cycle stops at the last speaker before
  // it repeats.
  SpeakerID resolvedSpeaker(SpeakerID speaker) const;

  bool operator==(const TranscriptEdits&) const = default;
};

}  // namespace tolva::ReviewUI
