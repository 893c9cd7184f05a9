#include "TouchCorrection/CorrectionOutcomes.hpp"

#include <algorithm>

namespace tolva::TouchCorrection::CorrectionOutcomes {

using Edit = ReviewUI::SegmentEdit;

std::vector<Edit> saved(const TouchReview::SegmentDraft& draft, const ReviewUI::ReviewSegment& segment) {
  return draft.edits(segment);
}

std::vector<Edit> split(const TouchReview::SegmentDraft& draft, const ReviewUI::ReviewSegment& segment, std::int64_t offset,
                        const TolvaCore::Uuid& newSegment) {
  auto edits = draft.edits(segment);
  std::erase_if(edits, [](const Edit& edit) { return std::holds_alternative<Edit::SetChecked>(edit.value); });
  edits.push_back({Edit::Split{segment.id, offset, newSegment}});
  return edits;
}

std::vector<Edit> mergedWithPrevious(const ReviewUI::ReviewSegment& segment) {
  return {{Edit::MergeWithPrevious{segment.id}}};
}

}  // namespace tolva::TouchCorrection::CorrectionOutcomes
