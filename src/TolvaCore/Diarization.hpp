#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/SpeakerTurn.hpp"

#include <cstdint>
#include <map>
#include <vector>

namespace tolva::TolvaCore {

// Who speaks when in one track, as the speaker separator found it.
struct Diarization {
  // Every turn found; turns of different speakers may overlap.
  std::vector<SpeakerTurn> turns;
  // The same speech with each stretch given to one speaker only: these never
  // overlap, and one speaker's consecutive stretches form one turn.
  std::vector<SpeakerTurn> exclusiveTurns;
  // Where two or more speakers talk at once, adjacent stretches joined.
  std::vector<SampleRange> overlaps;
  std::int64_t speakerCount = 0;
  // A speaker without an embedding has no entry.
  std::map<SpeakerID, std::vector<float>> embeddings;

  // No turns, no overlaps, no speakers; made once and shared.
  static const Diarization& empty();

  bool operator==(const Diarization&) const = default;

  // All five keys required; "embeddings" is a flat array alternating a
  // speaker's number and its embedding, e.g. [0,[0.12,-0.5],1,[0.3,0.07]].
  Json toJson() const;
  static Diarization fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
