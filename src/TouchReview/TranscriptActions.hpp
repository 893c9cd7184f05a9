#pragma once
#include "ReviewUI/TranscriptEdits.hpp"

#include <functional>
#include <vector>

namespace tolva::TouchReview {

// What the review screen asks of the application; all run on the main
// thread. An empty optional request leaves out the control that would ask it.
struct TranscriptActions {
  std::function<void(std::vector<ReviewUI::SegmentEdit>)> onEdit;
  std::function<void()> onApprove;
  std::function<void(TolvaCore::SpeakerID, TolvaCore::SpeakerID)> onSwapSpeakers;
  std::function<void()> onNameSpeakers;
  std::function<void()> onShowQuality;
  std::function<void()> onExport;
  std::function<void()> onExportRecording;  // optional
  std::function<void()> onTranscribeAgain;  // optional
  std::function<void()> onEditAgain;
};

}  // namespace tolva::TouchReview
