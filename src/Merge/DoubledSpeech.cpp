#include "Merge/DoubledSpeech.hpp"

#include "Merge/WordText.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::Merge {

std::optional<float> TrackLevels::levelDB(const TolvaCore::SampleRange& range) const {
  if (features.hopTicks <= 0 || features.energyDB.empty()) return std::nullopt;
  const auto first = features.frameIndex(range.start);
  auto last = features.frameIndex(std::max(range.end - 1, range.start));
  if (last < first) last = first;
  double power = 0;
  for (auto k = first; k <= last; ++k) power += std::pow(10.0, features.energyDB[static_cast<std::size_t>(k)] / 10.0);
  power /= static_cast<double>(last - first + 1);
  return static_cast<float>(10.0 * std::log10(power) - gainDB);
}

std::vector<LeveledWord> leveledWords(const std::vector<PlacedWord>& words, const std::optional<TrackLevels>& levels) {
  std::vector<LeveledWord> result;
  result.reserve(words.size());
  for (const auto& w : words)
    result.push_back({w.word.text, w.word.range, levels ? levels->levelDB(w.word.range) : std::nullopt});
  return result;
}

namespace DoubledSpeech {

std::set<std::size_t> matchedIndices(const std::vector<LeveledWord>& microphone, const std::vector<LeveledWord>& system) {
  struct Candidate {
    const LeveledWord* word;
    std::string key;
    bool used = false;
  };
  std::vector<Candidate> candidates;
  for (const auto& w : system)
    if (auto key = wordKey(w.text); !key.empty()) candidates.push_back({&w, std::move(key)});
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.word->range.start < b.word->range.start; });

  std::set<std::size_t> matched;
  for (std::size_t i = 0; i < microphone.size(); ++i) {
    const auto key = wordKey(microphone[i].text);
    if (key.empty()) continue;
    const Ticks s = microphone[i].range.start;
    auto k = static_cast<std::size_t>(
        std::partition_point(candidates.begin(), candidates.end(),
                             [&](const Candidate& c) { return c.word->range.start < s - searchBeforeTicks; }) -
        candidates.begin());
    Candidate* best = nullptr;
    Ticks bestDistance = 0;
    for (; k < candidates.size() && candidates[k].word->range.start <= s + searchAfterTicks; ++k) {
      auto& c = candidates[k];
      if (c.used || c.key != key) continue;
      const auto& mic = microphone[i].levelDB;
      const auto& sys = c.word->levelDB;
      if (mic && sys && !(*mic <= *sys - levelMarginDB)) continue;
      const Ticks distance = std::abs(c.word->range.start - s);
      if (!best || distance < bestDistance) {
        best = &c;
        bestDistance = distance;
      }
    }
    if (best) {
      best->used = true;
      matched.insert(i);
    }
  }
  return matched;
}

bool isIsolated(std::size_t index, const std::vector<LeveledWord>& microphone) {
  const bool quietBefore =
      index == 0 || microphone[index].range.start - microphone[index - 1].range.end >= isolationGapTicks;
  const bool quietAfter = index + 1 == microphone.size() ||
                          microphone[index + 1].range.start - microphone[index].range.end >= isolationGapTicks;
  return quietBefore && quietAfter;
}

std::set<std::size_t> doubledIndices(const std::vector<LeveledWord>& microphone, const std::vector<LeveledWord>& system) {
  const auto matched = matchedIndices(microphone, system);
  const std::size_t n = microphone.size();
  std::set<std::size_t> dropped;
  std::size_t i = 0;
  while (i < n) {
    if (!matched.contains(i)) {
      ++i;
      continue;
    }
    std::size_t start = i, end = i, count = 1, unmatchedInARow = 0;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (matched.contains(j)) {
        if (microphone[j].range.start - microphone[end].range.end > maximumRunGapTicks) break;
        ++count;
        unmatchedInARow = 0;
        end = j;
      } else {
        if (unmatchedInARow == slackWords) break;
        ++unmatchedInARow;
      }
    }
    if (count < slackWords && !isIsolated(start, microphone)) {
      i = end + 1;
      continue;
    }

    double power = 0;
    std::size_t levelled = 0;
    for (auto k = start; k <= end; ++k) {
      if (!matched.contains(k) || !microphone[k].levelDB) continue;
      power += std::pow(10.0, *microphone[k].levelDB / 10.0);
      ++levelled;
    }
    std::optional<float> threshold;
    if (levelled > 0) threshold = static_cast<float>(10.0 * std::log10(power / static_cast<double>(levelled))) + levelMarginDB;
    const auto notLouder = [&](std::size_t k) {
      return !threshold || !microphone[k].levelDB || *microphone[k].levelDB <= *threshold;
    };

    for (auto k = start; k <= end; ++k)
      if (matched.contains(k) || notLouder(k)) dropped.insert(k);

    // Take in up to two quiet unmatched neighbours on each side.
    const auto extend = [&](std::size_t from, int direction) {
      std::size_t k = from;
      for (std::size_t step = 0; step < slackWords; ++step) {
        if (direction < 0 ? k == 0 : k + 1 >= n) return;
        const std::size_t next = direction < 0 ? k - 1 : k + 1;
        if (matched.contains(next)) return;
        const Ticks gap = direction < 0 ? microphone[k].range.start - microphone[next].range.end
                                        : microphone[next].range.start - microphone[k].range.end;
        if (gap >= isolationGapTicks || !threshold || !microphone[next].levelDB || *microphone[next].levelDB > *threshold) return;
        dropped.insert(next);
        k = next;
      }
    };
    extend(start, -1);
    extend(end, +1);
    i = end + 1;
  }
  return dropped;
}

}  // namespace DoubledSpeech
}  // namespace tolva::Merge
