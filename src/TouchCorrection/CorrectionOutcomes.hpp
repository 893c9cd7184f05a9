#pragma once
#include "TouchReview/SegmentDraft.hpp"

#include <optional>
#include <vector>

// The edits that the transcript's host receives for each outcome of the
// correction screen.
namespace tolva::TouchCorrection::CorrectionOutcomes {

// Only what changed; none when nothing did (the host is then not called).
std::vector<ReviewUI::SegmentEdit> saved(const TouchReview::SegmentDraft& draft, const ReviewUI::ReviewSegment& segment);
// The draft's changes but never its checked mark, then the split with a new
// id for the second part.
std::vector<ReviewUI::SegmentEdit> split(const TouchReview::SegmentDraft& draft, const ReviewUI::ReviewSegment& segment,
                                         std::int64_t offset, const TolvaCore::Uuid& newSegment);
std::vector<ReviewUI::SegmentEdit> mergedWithPrevious(const ReviewUI::ReviewSegment& segment);

}  // namespace tolva::TouchCorrection::CorrectionOutcomes
