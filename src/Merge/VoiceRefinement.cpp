#include "Merge/VoiceRefinement.hpp"

#include "Merge/VoiceCentroids.hpp"

#include <algorithm>
#include <set>

namespace tolva::Merge::VoiceRefinement {

using TolvaCore::SampleRange;

namespace {

constexpr float decisionMargin = 0.2f;
constexpr float clauseMargin = 0.3f;
constexpr float doubtMargin = 0.05f;

struct Verdict {
  SpeakerID speaker;
  float margin = 0;
};

struct PhraseState {
  SpeakerID speaker;
  std::optional<Verdict> verdict;
  bool decided = false, followed = false, held = false;
};

std::optional<Verdict> verdictOf(const SampleRange& range, const CentroidTable& centroids,
                                 const std::map<SampleRange, Vector, RangeOrder>& voiceprints,
                                 const std::vector<SampleRange>& overlaps) {
  const auto found = voiceprints.find(range);
  if (found == voiceprints.end() || mostlyOverlapped(range, overlaps)) return std::nullopt;
  const auto ranked = rankedSimilarities(centroids, found->second);
  if (ranked.size() < 2) return std::nullopt;
  return Verdict{ranked[0].first, ranked[0].second - ranked[1].second};
}

void giveSpeaker(PlacedWord& w, SpeakerID speaker) {
  w.speaker = speaker;
  w.speakerDoubt = false;
  w.shares = {{speaker, std::max<Ticks>(w.word.range.end - w.word.range.start, 1)}};
  w.hadTurn = true;
}

}  // namespace

std::vector<SampleRange> checkRanges(const std::vector<PlacedWord>& words) {
  std::vector<SampleRange> ranges;
  std::set<SampleRange, RangeOrder> listed;
  const auto add = [&](const SampleRange& range) {
    if (listed.insert(range).second) ranges.push_back(range);
  };
  for (const auto& phrase : phrases(words)) {
    add(phrase.range);
    for (const auto& clause : phrase.clauses) add(span(words, clause));
  }
  return ranges;
}

bool refine(std::vector<PlacedWord>& words, const std::vector<TolvaCore::Voiceprint>& voiceprints,
            const std::vector<SampleRange>& overlaps) {
  if (voiceprints.empty()) return false;
  for (const auto& w : words)
    if (!w.speaker) return false;

  std::map<SampleRange, Vector, RangeOrder> table;
  for (const auto& print : voiceprints)
    if (auto unit = unitVector(print.vector)) table[print.range] = std::move(*unit);

  const auto cut = phrases(words);
  auto centroids = centroidsFromLabels(samples(cut, words, table, overlaps, labelSampleTicks));
  if (!centroids) centroids = centroidsFromSplit(cut, words, samples(cut, words, table, overlaps, decisionTicks));
  if (!centroids) return false;

  std::vector<PhraseState> state(cut.size());
  for (std::size_t i = 0; i < cut.size(); ++i) {
    state[i].speaker = *words[cut[i].words.first].speaker;
    if (centroids->contains(state[i].speaker)) state[i].verdict = verdictOf(cut[i].range, *centroids, table, overlaps);
    const auto& verdict = state[i].verdict;
    if (verdict && verdict->margin >= decisionMargin && cut[i].range.end - cut[i].range.start >= decisionTicks) {
      state[i].decided = true;
      state[i].speaker = verdict->speaker;
    }
  }

  for (std::size_t i = 0; i < cut.size(); ++i) {
    if (state[i].decided) continue;
    const bool previousSame = i > 0 && cut[i - 1].sentence == cut[i].sentence;
    const bool nextSame = i + 1 < cut.size() && cut[i + 1].sentence == cut[i].sentence;
    if (previousSame == nextSame) continue;
    const auto& neighbour = state[previousSame ? i - 1 : i + 1];
    if (!neighbour.decided || neighbour.speaker == state[i].speaker) continue;
    const auto& own = state[i].verdict;
    if (own && own->speaker == state[i].speaker && own->margin >= decisionMargin) {
      state[i].held = true;
    } else {
      state[i].speaker = neighbour.speaker;
      state[i].followed = true;
    }
  }

  for (std::size_t i = 0; i < cut.size(); ++i) {
    const auto& s = state[i];
    const bool changed = s.decided || s.followed;
    const bool doubt = changed || s.held ? s.held
                                         : s.verdict && s.verdict->margin >= doubtMargin && s.verdict->speaker != s.speaker;
    for (auto k = cut[i].words.first; k < cut[i].words.second; ++k) {
      if (changed) {
        giveSpeaker(words[k], s.speaker);
      } else {
        words[k].speaker = s.speaker;
      }
      words[k].speakerDoubt = doubt;
    }
    for (const auto& clause : cut[i].clauses) {
      const auto range = span(words, clause);
      const auto found = table.find(range);
      if (found == table.end() || mostlyOverlapped(range, overlaps)) continue;
      const auto ranked = rankedSimilarities(*centroids, found->second);
      if (ranked.size() < 2 || ranked[0].second - ranked[1].second < clauseMargin) continue;
      if (range.end - range.start < clauseTicks || ranked[0].first == s.speaker) continue;
      for (auto k = clause.first; k < clause.second; ++k) giveSpeaker(words[k], ranked[0].first);
    }
  }
  return true;
}

}  // namespace tolva::Merge::VoiceRefinement
