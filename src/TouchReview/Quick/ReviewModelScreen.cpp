#include "ReviewModelScreen.hpp"

#include <QPointer>

namespace tolva::TouchReview {

TranscriptScreenModel* reviewScreen(SessionReview::ReviewModel& review, Modes::FeaturePolicy features,
                                    HostRequests host, QObject* parent) {
  auto transcript = review.transcript();
  if (!transcript) return nullptr;
  QPointer<SessionReview::ReviewModel> model(&review);
  TranscriptActions actions{
      [model](std::vector<ReviewUI::SegmentEdit> edits) {
        if (model) model->apply(std::move(edits));
      },
      [model] {
        if (model) model->approve({});
      },
      [model](TolvaCore::SpeakerID first, TolvaCore::SpeakerID second) {
        if (model) model->swapSpeakers(first, second);
      },
      std::move(host.nameSpeakers),
      std::move(host.showQuality),
      std::move(host.exportTranscript),
      std::move(host.exportRecording),
      std::move(host.transcribeAgain),
      [model] {
        if (model) model->editAgain();
      }};
  auto* screen = new TranscriptScreenModel(std::move(*transcript), review.playback(), review.playbackObject(),
                                           std::move(actions), features, {}, parent);
  QObject::connect(&review, &SessionReview::ReviewModel::contentChanged, screen, [screen, model] {
    if (!model) return;
    if (auto latest = model->transcript()) screen->setTranscript(std::move(*latest));
  });
  return screen;
}

}  // namespace tolva::TouchReview
