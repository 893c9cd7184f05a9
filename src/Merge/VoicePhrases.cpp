#include "Merge/VoicePhrases.hpp"

#include "Merge/VoiceRefinement.hpp"
#include "Merge/WordPlacement.hpp"
#include "Merge/WordText.hpp"

#include <algorithm>

namespace tolva::Merge::VoiceRefinement {

using TolvaCore::SampleRange;

SampleRange span(const std::vector<PlacedWord>& words, IndexRange run) {
  if (run.first >= run.second) return SampleRange::unchecked(0, 0);
  Ticks start = words[run.first].word.range.start, end = words[run.first].word.range.end;
  for (auto i = run.first; i < run.second; ++i) {
    start = std::min(start, words[i].word.range.start);
    end = std::max(end, words[i].word.range.end);
  }
  return SampleRange::unchecked(start, std::max(end, start));
}

std::vector<Phrase> phrases(const std::vector<PlacedWord>& words) {
  std::vector<Phrase> result;
  std::size_t first = 0;
  while (first < words.size()) {
    Phrase phrase;
    std::size_t clauseStart = first;
    std::size_t k = first + 1;
    for (; k < words.size(); ++k) {
      const auto& previous = words[k - 1];
      const bool joins = words[k].speaker == previous.speaker && !endsSentence(previous.word.text) &&
                         words[k].word.range.start - previous.word.range.end < phraseGapTicks;
      if (!joins) break;
      if (endsClause(previous.word.text)) {
        phrase.clauses.push_back({clauseStart, k});
        clauseStart = k;
      }
    }
    phrase.clauses.push_back({clauseStart, k});
    if (phrase.clauses.size() < 2) phrase.clauses.clear();
    phrase.words = {first, k};
    phrase.range = span(words, phrase.words);
    if (!result.empty()) {
      const auto& last = words[result.back().words.second - 1].word;
      const bool newSentence = endsSentence(last.text) || words[first].word.range.start - last.range.end >= sentenceGapTicks;
      phrase.sentence = result.back().sentence + (newSentence ? 1 : 0);
    }
    result.push_back(std::move(phrase));
    first = k;
  }
  return result;
}

bool mostlyOverlapped(const SampleRange& range, const std::vector<SampleRange>& overlaps) {
  const Ticks length = range.end - range.start;
  if (length <= 0) return false;
  Ticks covered = 0;
  for (const auto& overlap : overlaps)
    covered += std::max<Ticks>(0, std::min(range.end, overlap.end) - std::max(range.start, overlap.start));
  return covered * 2 >= length;
}

}  // namespace tolva::Merge::VoiceRefinement
