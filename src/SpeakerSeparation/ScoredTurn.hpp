#pragma once
#include <functional>
#include <vector>

#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SpeakerTurn.hpp"
#include "TolvaCore/Timeline.hpp"

namespace tolva::SpeakerSeparation {

// A turn with how confident the diarizer is in it (0 where no score applies),
// and the sweep over overlapping turns that derives one speaker at a time
// and the stretches of overlapping speech.
struct ScoredTurn {
  TolvaCore::SpeakerTurn turn;
  float strength = 0;

  bool operator==(const ScoredTurn&) const = default;

  // Receives an elementary interval [start, end) in which no turn begins or
  // ends, and the turns active over all of it.
  using Visitor = std::function<void(TolvaCore::Ticks start, TolvaCore::Ticks end, const std::vector<ScoredTurn>& active)>;

  // Visits, in time order, every elementary interval covered by at least one
  // non-empty turn. The active turns are listed in order of their start
  // (equal starts in the given order); empty turns are ignored.
  static void sweep(const std::vector<ScoredTurn>& turns, const Visitor& visit);

  // At every moment the strongest turn's speaker (ties: earlier start, then
  // lower speaker, then earlier in the list); consecutive intervals of one
  // speaker are joined, a pause ends a turn. In time order, never overlapping.
  static std::vector<TolvaCore::SpeakerTurn> exclusiveTurns(const std::vector<ScoredTurn>& turns);

  // The stretches where at least two different speakers talk, adjacent
  // stretches joined; in time order, never overlapping or touching.
  static std::vector<TolvaCore::SampleRange> overlapRanges(const std::vector<TolvaCore::SpeakerTurn>& turns);
};

}  // namespace tolva::SpeakerSeparation
