#include "Merge/CallMerge.hpp"

#include "Merge/TranscriptMerger.hpp"
#include "Merge/WordPlacement.hpp"

#include <algorithm>
#include <set>

namespace tolva::Merge {

using TolvaCore::SkippedSilence;

std::vector<std::size_t> turnStarts(const std::vector<PlacedWord>& words, const std::vector<PlacedWord>& other) {
  std::vector<std::size_t> starts;
  if (words.size() < 2) return starts;
  std::vector<TolvaCore::SampleRange> ranges;
  for (const auto& w : other) ranges.push_back(w.word.range);
  std::stable_sort(ranges.begin(), ranges.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
  for (std::size_t i = 1; i < words.size(); ++i) {
    const Ticks a = words[i - 1].word.range.end, b = words[i].word.range.start;
    if (a >= b) continue;
    auto it = std::partition_point(ranges.begin(), ranges.end(), [a](const auto& r) { return r.start < a; });
    for (; it != ranges.end() && it->start < b; ++it) {
      if (it->end <= b) {
        starts.push_back(i);
        break;
      }
    }
  }
  return starts;
}

std::vector<SkippedSilence> sharedPauses(std::vector<SkippedSilence> system, std::vector<SkippedSilence> microphone) {
  const auto byStart = [](const SkippedSilence& a, const SkippedSilence& b) { return a.startSample < b.startSample; };
  std::stable_sort(system.begin(), system.end(), byStart);
  std::stable_sort(microphone.begin(), microphone.end(), byStart);
  std::vector<SkippedSilence> shared;
  std::size_t s = 0, m = 0;
  while (s < system.size() && m < microphone.size()) {
    const Ticks start = std::max(system[s].startSample, microphone[m].startSample);
    const Ticks end = std::min(system[s].endSample, microphone[m].endSample);
    if (end - start >= TranscriptMerger::minimumSharedPauseTicks) shared.push_back({start, end});
    if (system[s].endSample >= microphone[m].endSample)
      ++m;
    else
      ++s;
  }
  return shared;
}

TolvaCore::MachineTranscript mergeCall(const CallMergeInput& input) {
  auto systemWords = TranscriptMerger::placeWords(input.system);
  auto microphoneWords = placedWords(input.microphonePlan.chunks, input.microphoneResults);
  for (auto& w : microphoneWords) w.speaker = input.owner;

  const auto doubled = DoubledSpeech::doubledIndices(leveledWords(microphoneWords, input.microphoneLevels),
                                                     leveledWords(systemWords, input.systemLevels));
  std::vector<PlacedWord> kept;
  for (std::size_t i = 0; i < microphoneWords.size(); ++i)
    if (!doubled.contains(i)) kept.push_back(std::move(microphoneWords[i]));

  const auto systemStarts = turnStarts(systemWords, kept);
  const auto microphoneStarts = turnStarts(kept, systemWords);
  for (auto i : systemStarts) systemWords[i].startsTurn = true;
  for (auto i : microphoneStarts) kept[i].startsTurn = true;

  MergeInput microphoneInput = input.system;
  microphoneInput.plan = input.microphonePlan;
  microphoneInput.results = input.microphoneResults;
  microphoneInput.diarization = TolvaCore::Diarization::empty();

  auto segments = TranscriptMerger::segments(systemWords, input.system, TolvaCore::RecordingTrackRole::system);
  const auto microphoneSegments = TranscriptMerger::segments(kept, microphoneInput, TolvaCore::RecordingTrackRole::microphone);
  segments.insert(segments.end(), microphoneSegments.begin(), microphoneSegments.end());

  const auto& diarization = input.system.diarization;
  std::set<SpeakerID> speakers;
  for (const auto& turn : diarization.exclusiveTurns.empty() ? diarization.turns : diarization.exclusiveTurns)
    speakers.insert(turn.speaker);
  speakers.erase(input.owner);
  const auto speakerCount = std::max(static_cast<std::int64_t>(speakers.size()), diarization.speakerCount) + 1;

  return TranscriptMerger::transcript(segments, sharedPauses(input.system.plan.skipped, input.microphonePlan.skipped),
                                      input.system, speakerCount);
}

}  // namespace tolva::Merge
