#include "Merge/SegmentFlags.hpp"

#include <algorithm>

namespace tolva::Merge {

using TolvaCore::SampleRange;
using TolvaCore::SegmentFlag;

std::vector<SampleRange> mergedOverlaps(const std::vector<SampleRange>& overlaps) {
  std::vector<SampleRange> sorted;
  for (const auto& range : overlaps)
    if (range.start < range.end) sorted.push_back(range);
  std::sort(sorted.begin(), sorted.end(),
            [](const SampleRange& a, const SampleRange& b) { return a.start != b.start ? a.start < b.start : a.end < b.end; });
  std::vector<SampleRange> merged;
  for (const auto& range : sorted) {
    if (!merged.empty() && range.start <= merged.back().end)
      merged.back().end = std::max(merged.back().end, range.end);
    else
      merged.push_back(range);
  }
  return merged;
}

bool touchesOverlap(const SampleRange& segment, const std::vector<SampleRange>& merged) {
  const auto it = std::partition_point(merged.begin(), merged.end(),
                                       [&](const SampleRange& r) { return r.end <= segment.start; });
  return it != merged.end() && it->start < std::max(segment.end, segment.start + 1);
}

bool speakerIsClear(SpeakerID speaker, const std::vector<PlacedWord>& words) {
  std::map<SpeakerID, Ticks> totals;
  for (const auto& w : words)
    for (const auto& [who, ticks] : w.shares) totals[who] += ticks;
  const Ticks own = totals.contains(speaker) ? totals[speaker] : 0;
  std::optional<Ticks> rival;
  for (const auto& [who, ticks] : totals)
    if (who != speaker) rival = std::max(rival.value_or(ticks), ticks);
  if (!rival || *rival < 1) return true;
  return static_cast<double>(own + *rival) * 0.6 <= static_cast<double>(own);
}

std::set<SegmentFlag> segmentFlags(const std::vector<PlacedWord>& words, std::optional<SpeakerID> speaker,
                                   const SampleRange& range, const std::vector<SampleRange>& merged,
                                   const std::set<SpeakerID>& weakSpeakers) {
  std::set<SegmentFlag> flags;
  if (touchesOverlap(range, merged)) flags.insert(SegmentFlag::overlappedSpeech);
  if (std::any_of(words.begin(), words.end(), [](const PlacedWord& w) { return w.failedGates; }))
    flags.insert(SegmentFlag::lowConfidence);
  if (std::any_of(words.begin(), words.end(), [](const PlacedWord& w) { return w.atSeam; }))
    flags.insert(SegmentFlag::forcedSeam);
  if (speaker) {
    const bool guessed = std::any_of(words.begin(), words.end(), [](const PlacedWord& w) { return !w.hadTurn || w.speakerDoubt; });
    if (guessed || !speakerIsClear(*speaker, words)) flags.insert(SegmentFlag::uncertainSpeaker);
    if (weakSpeakers.contains(*speaker)) flags.insert(SegmentFlag::weakSignal);
  }
  return flags;
}

}  // namespace tolva::Merge
