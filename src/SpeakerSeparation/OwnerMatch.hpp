#pragma once
#include "TolvaCore/SpeakerID.hpp"

namespace tolva::SpeakerSeparation {

// The speaker judged to be the owner and its cosine similarity with the
// owner's voiceprint.
struct OwnerMatch {
  TolvaCore::SpeakerID speaker;
  float score = 0;

  bool operator==(const OwnerMatch&) const = default;
};

}  // namespace tolva::SpeakerSeparation
