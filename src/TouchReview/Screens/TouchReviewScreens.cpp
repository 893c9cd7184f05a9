#include "TouchReview/Screens/TouchReviewScreens.hpp"

#include "ReviewUI/Samples/SamplePlayback.hpp"
#include "ScreenRuntime/SystemScreenClock.hpp"
#include "TouchReview/Quick/TranscriptScreenModel.hpp"
#include "TouchReview/Samples/ReviewSamples.hpp"

#include <memory>

namespace tolva::TouchReview {

namespace {

// A sample transcript on a silent playback; approving and editing again
// change the sample, as the application would hand back a new transcript.
class PreviewReview : public QObject {
 public:
  PreviewReview(ReviewUI::ReviewTranscript transcript, bool approved, QObject* owner) : QObject(owner) {
    transcript.isVerified = approved;
    playback = std::make_unique<ReviewUI::SamplePlayback>(clock, transcript.durationSeconds, 8);
    TranscriptActions actions;
    actions.onApprove = [this] { setVerified(true); };
    actions.onEditAgain = [this] { setVerified(false); };
    actions.onExportRecording = [] {};
    actions.onTranscribeAgain = [] {};
    model = std::make_unique<TranscriptScreenModel>(std::move(transcript), *playback, playback.get(),
                                                    std::move(actions), Modes::FeaturePolicy::of(Modes::AppUse::therapy));
  }

  void setVerified(bool verified) {
    auto changed = model->transcript();
    changed.isVerified = verified;
    model->setTranscript(std::move(changed));
  }

  ScreenRuntime::SystemScreenClock clock;
  std::unique_ptr<ReviewUI::SamplePlayback> playback;
  std::unique_ptr<TranscriptScreenModel> model;
};

TolvaUI::GalleryScreen review(const char* name, ReviewUI::ReviewTranscript (*sample)(TolvaCore::Date), bool approved) {
  return {name, "Tolva.TouchReview", "TranscriptScreen", [=](QObject* owner) {
            auto* preview = new PreviewReview(sample(TolvaCore::Date::now()), approved, owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(preview->model.get()))}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> touchReviewScreens() {
  return {
      review("touchreview.conversation", &ReviewSamples::conversation, false),
      review("touchreview.conversation.approved", &ReviewSamples::conversation, true),
      review("touchreview.lecture", &ReviewSamples::lecture, false),
  };
}

}  // namespace tolva::TouchReview
