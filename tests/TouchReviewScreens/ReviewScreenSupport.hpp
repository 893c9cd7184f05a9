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

const Gallery::ShowOptions phone{Gallery::Appearance::light, {390, 844}};
const Gallery::ShowOptions smallPhone{Gallery::Appearance::light, {375, 667}};
const Gallery::ShowOptions tablet{Gallery::Appearance::light, {820, 1180}};

inline bool shown(ScreenTest::Screen& screen, const QString& name) {
  if (!screen.has(name)) return false;
  for (const QQuickItem* item = &screen.item(name); item; item = item->parentItem())
    if (!item->isVisible()) return false;
  return true;
}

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
