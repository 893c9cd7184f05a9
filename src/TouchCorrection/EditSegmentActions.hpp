#pragma once
#include "TouchReview/SegmentDraft.hpp"

#include <cstdint>
#include <functional>

namespace tolva::TouchCorrection {

// The correction screen's outcomes; all run on the main thread. Without
// `onSwapSpeakers` the swap row is left out.
struct EditSegmentActions {
  std::function<void(TouchReview::SegmentDraft, bool goOnToNext)> onSave;
  std::function<void(TouchReview::SegmentDraft, std::int64_t offset)> onSplit;
  std::function<void()> onMergeWithPrevious;
  std::function<void()> onSwapSpeakers;  // optional
  std::function<void()> onCancel;
};

}  // namespace tolva::TouchCorrection
