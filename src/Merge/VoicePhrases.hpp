#pragma once
#include "Merge/PlacedWord.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <utility>
#include <vector>

namespace tolva::Merge::VoiceRefinement {

using IndexRange = std::pair<std::size_t, std::size_t>;  // half-open word indexes

// Voiceprints are looked up by the exact range they were taken of.
struct RangeOrder {
  bool operator()(const TolvaCore::SampleRange& a, const TolvaCore::SampleRange& b) const {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  }
};

// A run of words the voice judges as one.
struct Phrase {
  IndexRange words;
  TolvaCore::SampleRange range;
  std::vector<IndexRange> clauses;  // empty unless two or more
  std::int64_t sentence = 0;
};

TolvaCore::SampleRange span(const std::vector<PlacedWord>& words, IndexRange run);
std::vector<Phrase> phrases(const std::vector<PlacedWord>& words);

// At least half of a range of positive length lies in the overlaps (each
// overlap counted on its own).
bool mostlyOverlapped(const TolvaCore::SampleRange& range, const std::vector<TolvaCore::SampleRange>& overlaps);

}  // namespace tolva::Merge::VoiceRefinement
