#include "Merge/TurnIndex.hpp"

#include <algorithm>

namespace tolva::Merge {

TurnIndex::TurnIndex(std::vector<SpeakerTurn> turns) : turns_(std::move(turns)) {
  std::sort(turns_.begin(), turns_.end(), [](const SpeakerTurn& a, const SpeakerTurn& b) {
    if (a.range.start != b.range.start) return a.range.start < b.range.start;
    if (a.range.end != b.range.end) return a.range.end < b.range.end;
    return a.speaker < b.speaker;
  });
  greatestEndUpTo_.resize(turns_.size());
  for (std::size_t k = 0; k < turns_.size(); ++k) {
    const bool replaces = k == 0 || turns_[k].range.end > turns_[greatestEndUpTo_[k - 1]].range.end;
    greatestEndUpTo_[k] = replaces ? k : greatestEndUpTo_[k - 1];
  }
}

std::vector<const SpeakerTurn*> TurnIndex::touching(Ticks start, Ticks end) const {
  const Ticks until = std::max(end, start + 1);
  const auto bound = static_cast<std::size_t>(
      std::partition_point(turns_.begin(), turns_.end(), [until](const SpeakerTurn& t) { return t.range.start < until; }) -
      turns_.begin());
  std::vector<const SpeakerTurn*> found;
  for (std::size_t k = bound; k-- > 0;) {
    if (turns_[greatestEndUpTo_[k]].range.end <= start) break;
    if (turns_[k].range.end > start) found.push_back(&turns_[k]);
  }
  std::reverse(found.begin(), found.end());
  return found;
}

const SpeakerTurn& TurnIndex::nearest(Ticks tick) const {
  const auto afterIndex = static_cast<std::size_t>(
      std::partition_point(turns_.begin(), turns_.end(), [tick](const SpeakerTurn& t) { return t.range.start <= tick; }) -
      turns_.begin());
  if (afterIndex == 0) return turns_.front();
  const SpeakerTurn& before = turns_[greatestEndUpTo_[afterIndex - 1]];
  if (afterIndex == turns_.size()) return before;
  const SpeakerTurn& after = turns_[afterIndex];
  return after.range.start - tick < std::max<Ticks>(0, tick - before.range.end) ? after : before;
}

}  // namespace tolva::Merge
