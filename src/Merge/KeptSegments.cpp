#include "Merge/KeptSegments.hpp"

#include <algorithm>
#include <map>
#include <tuple>

namespace tolva::Merge::KeptSegments {

using TolvaCore::RecognizedWord;
using TolvaCore::SpeakerID;
using TolvaCore::Ticks;
using TolvaCore::TranscriptItem;
using TolvaCore::TranscriptSegment;

namespace {

using WordKey = std::tuple<Ticks, Ticks, std::string, std::optional<TolvaCore::RecordingTrackRole>>;

TranscriptSegment remnant(const TranscriptSegment& from, std::vector<RecognizedWord> words) {
  TranscriptSegment segment;
  segment.id = TolvaCore::Uuid::random();
  segment.speaker = from.speaker;
  segment.flags = from.flags;
  segment.track = from.track;
  segment.range = TolvaCore::SampleRange::unchecked(words.front().range.start, words.back().range.end);
  segment.words = std::move(words);
  return segment;
}

}  // namespace

TolvaCore::MachineTranscript apply(const std::vector<TranscriptSegment>& kept, const TolvaCore::MachineTranscript& transcript) {
  if (kept.empty()) return transcript;

  std::map<WordKey, std::size_t> index;
  for (std::size_t p = 0; p < kept.size(); ++p)
    for (const auto& w : kept[p].words) index[{w.range.start, w.range.end, w.text, kept[p].track}] = p;
  std::vector<std::map<SpeakerID, Ticks>> tallies(kept.size());

  std::vector<TranscriptItem> output;
  for (const auto& item : transcript.items) {
    const auto* segment = item.segment();
    if (!segment) {
      output.push_back(item);
      continue;
    }
    std::vector<RecognizedWord> pending;
    bool sawKept = false;
    for (const auto& w : segment->words) {
      const auto found = index.find({w.range.start, w.range.end, w.text, segment->track});
      if (found == index.end()) {
        pending.push_back(w);
        continue;
      }
      sawKept = true;
      if (!pending.empty()) output.push_back({remnant(*segment, std::move(pending))});
      pending.clear();
      if (segment->speaker) tallies[found->second][*segment->speaker] += std::max<Ticks>(w.range.end - w.range.start, 1);
    }
    if (pending.empty()) continue;
    if (!sawKept && pending.size() == segment->words.size())
      output.push_back(item);
    else
      output.push_back({remnant(*segment, std::move(pending))});
  }

  for (std::size_t p = 0; p < kept.size(); ++p) {
    TranscriptSegment segment = kept[p];
    if (!tallies[p].empty())
      segment.speaker = std::max_element(tallies[p].begin(), tallies[p].end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; })->first;
    output.push_back({std::move(segment)});
  }

  std::stable_sort(output.begin(), output.end(),
                   [](const TranscriptItem& a, const TranscriptItem& b) { return a.start() < b.start(); });
  auto result = transcript;
  result.items = std::move(output);
  return result;
}

}  // namespace tolva::Merge::KeptSegments
