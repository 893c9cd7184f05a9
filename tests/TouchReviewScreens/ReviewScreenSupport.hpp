#pragma once
#include "ReviewUI/Samples/SamplePlayback.hpp"
#include "ScreenRuntime/ManualScreenClock.hpp"
#include "ScreenTest/Screen.hpp"
#include "TouchReview/Quick/TranscriptScreenModel.hpp"

#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace tolva::TouchReview::Testing {

using ScreenTest::phone;
using ScreenTest::smallPhone;
using ScreenTest::tablet;

// A transcript on a silent playback with a manual clock; the actions are
// counted, and edits kept.
struct SampleReview {
  ScreenRuntime::ManualScreenClock clock;
  std::unique_ptr<ReviewUI::SamplePlayback> playback;
  std::vector<std::vector<ReviewUI::SegmentEdit>> edits;
  int approvals = 0;
  TranscriptScreenModel* model = nullptr;

  TolvaUI::GalleryScreen screen(ReviewUI::ReviewTranscript transcript) {
    playback = std::make_unique<ReviewUI::SamplePlayback>(clock, transcript.durationSeconds);
    return {"touchreview.test", "Tolva.TouchReview", "TranscriptScreen", [this, transcript](QObject* owner) {
              TranscriptActions actions;
              actions.onEdit = [this](std::vector<ReviewUI::SegmentEdit> e) { edits.push_back(std::move(e)); };
              actions.onApprove = [this] { ++approvals; };
              model = new TranscriptScreenModel(transcript, *playback, playback.get(), std::move(actions),
                                                Modes::FeaturePolicy::of(Modes::AppUse::therapy), {}, owner);
              return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
            }};
  }
};

}  // namespace tolva::TouchReview::Testing
