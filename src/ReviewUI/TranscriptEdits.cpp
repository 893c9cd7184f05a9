#include "ReviewUI/TranscriptEdits.hpp"

#include <set>

namespace tolva::ReviewUI {

Uuid SegmentEdit::segment() const {
  return std::visit([](const auto& edit) { return edit.segment; }, value);
}

SpeakerID TranscriptEdits::resolvedSpeaker(SpeakerID speaker) const {
  std::set<SpeakerID> visited{speaker};
  SpeakerID current = speaker;
  for (;;) {
    const auto next = mergedSpeakers.find(current);
    if (next == mergedSpeakers.end() || visited.contains(next->second)) return current;
    visited.insert(next->second);
    current = next->second;
  }
}

}  // namespace tolva::ReviewUI
