#pragma once
#include <map>
#include <string>
#include <vector>

#include "Platform/DiarizationRuntime/DiarizationResult.hpp"
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/Timeline.hpp"

namespace tolva::SpeakerSeparation::DiarizationMapping {

// One diarizer segment kept for the diarization, in ticks.
struct Piece {
  std::string label;
  TolvaCore::SampleRange range;
  float strength = 0;
  std::vector<float> embedding;

  bool operator==(const Piece&) const = default;
};

// The diarizer's segments as a Diarization. Times become ticks (rounded half
// away from zero, at least 0, ends at most `limitTicks`); a segment that is
// then empty, or has a time that is not a finite number, is dropped. Pieces
// are ordered by start, end and label; speakers are numbered from 0 in the
// order they first speak. A speaker's embedding is its entry in
// `speakerEmbeddings`, else that of its first piece; an empty one is left out.
// Every piece is a turn; exclusive turns follow the pieces' quality scores.
TolvaCore::Diarization makeDiarization(const std::vector<DiarizationRuntime::DiarizedSegment>& segments,
                                       const std::map<std::string, std::vector<float>>& speakerEmbeddings,
                                       TolvaCore::Ticks limitTicks);

}  // namespace tolva::SpeakerSeparation::DiarizationMapping
