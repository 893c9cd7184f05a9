#include "Merge/TranscriptMerger.hpp"

#include "Merge/SegmentFlags.hpp"
#include "Merge/SpeakerAssignment.hpp"
#include "Merge/VoiceRefinement.hpp"
#include "Merge/WordPlacement.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace tolva::Merge::TranscriptMerger {

using TolvaCore::MachineTranscript;
using TolvaCore::SampleRange;
using TolvaCore::TranscriptItem;
using TolvaCore::TranscriptSegment;

namespace {

std::int64_t countAtOrBefore(const std::vector<Ticks>& sorted, Ticks tick) {
  return std::upper_bound(sorted.begin(), sorted.end(), tick) - sorted.begin();
}

std::optional<SpeakerID> dominantSpeaker(const std::vector<PlacedWord>& words) {
  std::map<SpeakerID, std::int64_t> counts;
  for (const auto& w : words)
    if (w.speaker) ++counts[*w.speaker];
  if (counts.empty()) return std::nullopt;
  return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
}

TranscriptSegment makeSegment(const std::vector<PlacedWord>& group, const std::vector<SampleRange>& merged,
                              const std::set<SpeakerID>& weakSpeakers, std::optional<TolvaCore::RecordingTrackRole> track) {
  TranscriptSegment segment;
  segment.id = TolvaCore::Uuid::random();
  segment.speaker = group.front().speaker;
  Ticks start = group.front().word.range.start, end = group.front().word.range.end;
  for (const auto& w : group) {
    start = std::min(start, w.word.range.start);
    end = std::max(end, w.word.range.end);
    segment.words.push_back(w.word);
  }
  segment.range = SampleRange::unchecked(start, end);
  segment.flags = segmentFlags(group, segment.speaker, segment.range, merged, weakSpeakers);
  segment.track = track;
  return segment;
}

std::int64_t distinctSpeakers(const std::vector<TolvaCore::SpeakerTurn>& turns) {
  std::set<SpeakerID> speakers;
  for (const auto& turn : turns) speakers.insert(turn.speaker);
  return static_cast<std::int64_t>(speakers.size());
}

}  // namespace

std::vector<TranscriptSegment> segments(const std::vector<PlacedWord>& words, const MergeInput& input,
                                        std::optional<TolvaCore::RecordingTrackRole> track) {
  std::vector<TranscriptSegment> result;
  if (words.empty()) return result;

  std::vector<Ticks> pauseStarts;
  for (const auto& pause : input.plan.skipped)
    if (pause.startSample < pause.endSample) pauseStarts.push_back(pause.startSample);
  std::sort(pauseStarts.begin(), pauseStarts.end());
  std::map<std::int64_t, std::int64_t> pausesBeforeChunk;
  for (const auto& chunk : input.plan.chunks)
    pausesBeforeChunk[chunk.index] =
        std::lower_bound(pauseStarts.begin(), pauseStarts.end(), chunk.startSample) - pauseStarts.begin();
  std::vector<Ticks> markerTicks;
  for (const auto& marker : input.markers) markerTicks.push_back(marker.tick);
  std::sort(markerTicks.begin(), markerTicks.end());
  const auto dominant = input.layout == TolvaCore::TranscriptLayout::prose ? dominantSpeaker(words) : std::nullopt;
  const auto merged = mergedOverlaps(input.diarization.overlaps);

  std::vector<PlacedWord> group;
  std::int64_t previousPauses = 0, previousMarkers = 0;
  for (const auto& w : words) {
    const auto found = pausesBeforeChunk.find(w.chunkIndex);
    const std::int64_t pauses = found == pausesBeforeChunk.end() ? 0 : found->second;
    const std::int64_t markers = std::max(countAtOrBefore(markerTicks, w.word.range.start), previousMarkers);
    const bool gapRule = !w.speaker || (dominant && w.speaker == dominant);
    if (!group.empty()) {
      const auto& previous = group.back();
      const bool ends = w.speaker != previous.speaker || pauses != previousPauses || markers != previousMarkers ||
                        (gapRule && w.word.range.start - previous.word.range.end >= segmentGapTicks) || w.startsTurn;
      if (ends) {
        result.push_back(makeSegment(group, merged, input.weakSpeakers, track));
        group.clear();
      }
    }
    group.push_back(w);
    previousPauses = pauses;
    previousMarkers = markers;
  }
  result.push_back(makeSegment(group, merged, input.weakSpeakers, track));
  return result;
}

MachineTranscript transcript(const std::vector<TranscriptSegment>& segments,
                             const std::vector<TolvaCore::SkippedSilence>& pauses, const MergeInput& input,
                             std::int64_t speakerCount) {
  // Items are handed over as pauses, markers, segments; at one tick that order
  // holds, and items of one kind keep their hand-over order.
  std::vector<TranscriptItem> items;
  std::vector<std::pair<Ticks, int>> keys;
  items.reserve(pauses.size() + input.markers.size() + segments.size());
  for (const auto& pause : pauses) {
    if (pause.startSample >= pause.endSample) continue;
    items.push_back({pause});
    keys.push_back({pause.startSample, 0});
  }
  for (const auto& marker : input.markers) {
    items.push_back({marker});
    keys.push_back({marker.tick, 1});
  }
  for (const auto& segment : segments) {
    items.push_back({segment});
    keys.push_back({segment.range.start, 2});
  }
  std::vector<std::size_t> order(items.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

  MachineTranscript result;
  result.items.reserve(items.size());
  for (auto i : order) result.items.push_back(std::move(items[i]));
  result.language = input.language;
  result.modelID = input.modelID;
  result.speakerCount = speakerCount;
  result.createdAt = TolvaCore::Date::now();
  return result;
}

std::vector<PlacedWord> placeWords(const MergeInput& input) {
  auto words = placedWords(input.plan.chunks, input.results);
  const auto& diarization = input.diarization;
  assignSpeakers(words, diarization.turns, diarization.exclusiveTurns);
  if (VoiceRefinement::refine(words, input.voiceprints, diarization.overlaps)) return words;
  smoothSentenceEdges(words, diarization.turns.empty() ? diarization.exclusiveTurns : diarization.turns);
  return words;
}

MachineTranscript transcript(const MergeInput& input) {
  const auto words = placeWords(input);
  const auto& diarization = input.diarization;
  const auto count = std::max(diarization.speakerCount,
                              distinctSpeakers(diarization.exclusiveTurns.empty() ? diarization.turns : diarization.exclusiveTurns));
  return transcript(segments(words, input, std::nullopt), input.plan.skipped, input, count);
}

std::vector<SampleRange> voiceCheckRanges(const MergeInput& input) {
  if (input.diarization.speakerCount < 2) return {};
  auto words = placedWords(input.plan.chunks, input.results);
  assignSpeakers(words, input.diarization.turns, input.diarization.exclusiveTurns);
  return VoiceRefinement::checkRanges(words);
}

}  // namespace tolva::Merge::TranscriptMerger
