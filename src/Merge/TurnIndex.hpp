#pragma once
#include "TolvaCore/SpeakerTurn.hpp"

#include <optional>
#include <vector>

namespace tolva::Merge {

using TolvaCore::SpeakerTurn;
using TolvaCore::Ticks;

// Turns sorted by (start, end, speaker) with the running greatest end, so
// the turns touching a range and the nearest turn are binary searches.
class TurnIndex {
 public:
  explicit TurnIndex(std::vector<SpeakerTurn> turns);

  bool empty() const { return turns_.empty(); }

  // The turns starting before max(end, start + 1) and ending after `start`:
  // a word of no length still touches the turn around it.
  std::vector<const SpeakerTurn*> touching(Ticks start, Ticks end) const;

  // Of the turn with the greatest end among those starting at or before
  // `tick` and the first turn starting after it, the closer; the earlier on
  // a tie. Requires a non-empty index.
  const SpeakerTurn& nearest(Ticks tick) const;

 private:
  std::vector<SpeakerTurn> turns_;
  std::vector<std::size_t> greatestEndUpTo_;  // position of the turn with the greatest end in 0 … k
};

}  // namespace tolva::Merge
