#pragma once
#include "Merge/PlacedWord.hpp"
#include "TolvaCore/SampleRange.hpp"
#include "TolvaCore/SegmentFlag.hpp"

#include <set>
#include <vector>

namespace tolva::Merge {

// Overlap ranges without empty ones, sorted, with overlapping and touching
// ranges joined.
std::vector<TolvaCore::SampleRange> mergedOverlaps(const std::vector<TolvaCore::SampleRange>& overlaps);

// Whether a segment meets a merged overlap; an empty segment counts as one tick.
bool touchesOverlap(const TolvaCore::SampleRange& segment, const std::vector<TolvaCore::SampleRange>& merged);

// The speaker holds at least 60 % of its own plus its strongest rival's share.
bool speakerIsClear(SpeakerID speaker, const std::vector<PlacedWord>& words);

// The flags of a segment made of `words` with `speaker` over `range`.
std::set<TolvaCore::SegmentFlag> segmentFlags(const std::vector<PlacedWord>& words, std::optional<SpeakerID> speaker,
                                              const TolvaCore::SampleRange& range,
                                              const std::vector<TolvaCore::SampleRange>& merged,
                                              const std::set<SpeakerID>& weakSpeakers);

}  // namespace tolva::Merge
