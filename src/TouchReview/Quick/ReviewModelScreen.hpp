#pragma once
#ifndef Q_MOC_RUN
#include "SessionReview/ReviewModel.hpp"
#endif
#include "TranscriptScreenModel.hpp"

namespace tolva::TouchReview {

// The host's part of the review screen's requests: what leads to other screens.
struct HostRequests {
  std::function<void()> nameSpeakers;
  std::function<void()> showQuality;
  std::function<void()> exportTranscript;
  std::function<void()> exportRecording;  // optional
  std::function<void()> transcribeAgain;  // optional
};

// The review screen over a session's review model: corrections, approval,
// the speaker swap and editing again go to the model, and every transcript
// the model reads back is shown. None while the model has no transcript.
TranscriptScreenModel* reviewScreen(SessionReview::ReviewModel& review, Modes::FeaturePolicy features,
                                    HostRequests host, QObject* parent = nullptr);

}  // namespace tolva::TouchReview
