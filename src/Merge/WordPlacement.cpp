#include "Merge/WordPlacement.hpp"

#include "Merge/WordText.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <algorithm>
#include <map>
#include <string>

namespace tolva::Merge {

using TolvaCore::BoundaryKind;
using TolvaCore::Chunk;
using Words = std::vector<PlacedWord>;

namespace {

Ticks centre(const PlacedWord& w) { return w.word.range.start + (w.word.range.end - w.word.range.start) / 2; }

void markWordsMeeting(Words& words, Ticks a, Ticks b) {
  for (auto& w : words)
    if (w.word.range.end > a && w.word.range.start < b) w.atSeam = true;
}

// Keeps one copy of the speech that both chunks recognised in [a, b).
void resolveOverlap(Words& earlier, Words& later, Ticks a, Ticks b) {
  const Ticks middle = a + (b - a) / 2;
  bool earlierCandidates = false, laterCandidates = false;
  for (const auto& w : earlier) earlierCandidates |= w.word.range.end > a;
  for (const auto& w : later) laterCandidates |= w.word.range.start < b;
  if (earlierCandidates && laterCandidates) {
    std::vector<std::string> laterKeys;
    laterKeys.reserve(later.size());
    for (const auto& l : later) laterKeys.push_back(l.word.range.start < b ? wordKey(l.word.text) : std::string());
    std::optional<std::pair<std::size_t, std::size_t>> anchor;
    Ticks anchorDistance = 0;
    for (std::size_t i = 0; i < earlier.size(); ++i) {
      const auto& e = earlier[i];
      if (e.word.range.end <= a) continue;
      const auto key = wordKey(e.word.text);
      if (key.empty()) continue;
      const Ticks distance = std::abs(centre(e) - middle);
      for (std::size_t j = 0; j < later.size(); ++j) {
        const auto& l = later[j];
        if (l.word.range.start >= b) continue;
        if (std::abs(l.word.range.start - e.word.range.start) > seamMatchTicks || laterKeys[j] != key) continue;
        if (!anchor || distance < anchorDistance) {
          anchor = {i, j};
          anchorDistance = distance;
        }
        break;  // an earlier word anchors only with its first matching later word
      }
    }
    if (anchor) {
      earlier.resize(anchor->first + 1);
      later.erase(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(anchor->second + 1));
    } else {
      std::erase_if(earlier, [&](const PlacedWord& w) { return centre(w) >= middle; });
      std::erase_if(later, [&](const PlacedWord& w) { return centre(w) < middle; });
    }
  }
  markWordsMeeting(earlier, a, b);
  markWordsMeeting(later, a, b);
}

void numberSentences(std::vector<Words>& chunkWords) {
  std::int64_t counter = 0;
  for (auto& words : chunkWords) {
    ++counter;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (i > 0) {
        const auto& previous = words[i - 1].word;
        if (endsSentence(previous.text) || words[i].word.range.start - previous.range.end >= sentenceGapTicks) ++counter;
      }
      words[i].sentence = counter;
    }
  }
}

}  // namespace

std::vector<PlacedWord> placedWords(std::vector<Chunk> chunks, const std::vector<TolvaCore::ChunkResult>& results) {
  std::stable_sort(chunks.begin(), chunks.end(), [](const Chunk& a, const Chunk& b) { return a.index < b.index; });
  std::map<std::int64_t, const TolvaCore::ChunkResult*> byIndex;
  for (const auto& result : results) byIndex[result.chunkIndex] = &result;

  std::vector<Words> chunkWords(chunks.size());
  for (std::size_t k = 0; k < chunks.size(); ++k) {
    const auto found = byIndex.find(chunks[k].index);
    if (found == byIndex.end()) continue;
    for (const auto& word : found->second->words) {
      if (TolvaCore::trimmingWhitespaceAndNewlines(word.text).empty()) continue;
      PlacedWord placed;
      placed.word = word;
      placed.chunkIndex = chunks[k].index;
      placed.failedGates = !found->second->passedGates;
      chunkWords[k].push_back(std::move(placed));
    }
  }

  for (std::size_t k = 0; k + 1 < chunks.size(); ++k) {
    const auto& chunk = chunks[k];
    if (chunk.boundary != BoundaryKind::energyValley && chunk.boundary != BoundaryKind::forcedOverlap) continue;
    auto& earlier = chunkWords[k];
    auto& later = chunkWords[k + 1];
    if (chunk.overlapWithNext <= 0) {
      if (!earlier.empty() && earlier.back().word.range.end >= chunk.endSample - seamReachTicks) earlier.back().atSeam = true;
      if (!later.empty() && later.front().word.range.start <= chunk.endSample + seamReachTicks) later.front().atSeam = true;
    } else {
      resolveOverlap(earlier, later, std::max(chunk.startSample, chunk.endSample - chunk.overlapWithNext), chunk.endSample);
    }
  }

  numberSentences(chunkWords);
  Words all;
  for (auto& words : chunkWords) all.insert(all.end(), words.begin(), words.end());
  return all;
}

}  // namespace tolva::Merge
