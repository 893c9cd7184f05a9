#include "ReviewModelScreens.hpp"

#include "TouchCorrection/CorrectionOutcomes.hpp"

#include <QPointer>

namespace tolva::TouchCorrection {

using TolvaCore::SpeakerID;

SpeakersScreenModel* speakersScreen(SessionReview::ReviewModel& review, std::function<void()> onDone,
                                    std::function<void(int)> onDivideAgain, QObject* parent) {
  const auto transcript = review.transcript();
  if (!transcript) return nullptr;
  QPointer<SessionReview::ReviewModel> model(&review);
  SpeakersActions actions{
      [model](SpeakerID speaker, std::string name) {
        if (model) model->rename(speaker, name);
      },
      [model](SpeakerID speaker) {
        if (model) model->playSample(speaker);
      },
      [model](SpeakerID from, SpeakerID into) {
        if (model) model->join(from, into);
      },
      [model](SpeakerID speaker) {
        if (model) model->undoJoin(speaker);
      },
      std::move(onDivideAgain),
      std::move(onDone),
  };
  auto* screen = new SpeakersScreenModel(SpeakerVoice::voices(*transcript, {}), transcript->joinedSpeakers,
                                         transcript->mode, std::move(actions), parent);
  QObject::connect(&review, &SessionReview::ReviewModel::contentChanged, screen, [screen, model] {
    if (!model) return;
    if (const auto latest = model->transcript()) screen->show(SpeakerVoice::voices(*latest, {}), latest->joinedSpeakers);
  });
  return screen;
}

CorrectionScreenModel* correctionScreen(SessionReview::ReviewModel& review, const TolvaCore::Uuid& segmentID,
                                        bool hasNextToCheck, std::function<void()> close, QObject* parent) {
  const auto transcript = review.transcript();
  if (!transcript) return nullptr;
  const auto segment = transcript->segment(segmentID);
  if (!segment) return nullptr;
  QPointer<SessionReview::ReviewModel> model(&review);
  const auto edit = [model](std::vector<ReviewUI::SegmentEdit> edits) {
    if (model && !edits.empty()) model->apply(std::move(edits));
  };
  EditSegmentActions actions;
  actions.onSave = [=](TouchReview::SegmentDraft draft, bool) {
    edit(CorrectionOutcomes::saved(draft, *segment));
    close();
  };
  actions.onSplit = [=](TouchReview::SegmentDraft draft, std::int64_t offset) {
    edit(CorrectionOutcomes::split(draft, *segment, offset, TolvaCore::Uuid::random()));
    close();
  };
  actions.onMergeWithPrevious = [=] {
    edit(CorrectionOutcomes::mergedWithPrevious(*segment));
    close();
  };
  // Offered only with exactly two speakers, the first and second swapped.
  if (transcript->speakers.size() == 2)
    actions.onSwapSpeakers = [=, first = transcript->speakers[0].id, second = transcript->speakers[1].id] {
      if (model) model->swapSpeakers(first, second);
      close();
    };
  actions.onCancel = close;
  return new CorrectionScreenModel(*segment, transcript->speakers, transcript->language,
                                   transcript->segmentBefore(segmentID).has_value(), hasNextToCheck, false,
                                   review.playback(), review.playbackObject(), std::move(actions), parent);
}

}  // namespace tolva::TouchCorrection
