#include "TranscriptView/Screens/TranscriptViewScreens.hpp"

#include "TranscriptView/Samples/TranscriptSample.hpp"

namespace tolva::TranscriptView {

namespace {

using Status = LibraryUI::LibraryRecording::Status;
using Outcome = JobFacts::Outcome;

TolvaUI::GalleryScreen screen(const char* name, const char* component, Status status,
                              std::optional<JobFacts> job = {}, bool queued = false, bool approved = false) {
  return {name, "Tolva.TranscriptView", component, [=](QObject* owner) {
            auto* sample = new TranscriptSample(status, job, queued, owner);
            if (approved) sample->session().approve();
            return QVariantMap{{"sample", QVariant::fromValue<QObject*>(&sample->models())}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> transcriptScreens() {
  const JobFacts running{.outcome = Outcome::running, .fraction = 0.42, .secondsRemaining = 200};
  const JobFacts paused{.outcome = Outcome::running, .fraction = 0.42, .secondsRemaining = 200, .pause = ReviewUI::ProcessingPause::phoneTooWarm};
  const JobFacts failed{.outcome = Outcome::failed};
  return {
      screen("transcript.view", "ReviewDetail", Status{Status::ToCheck{1}}),
      screen("transcript.view.approved", "ReviewDetail", Status{Status::Ready{}}, {}, false, true),
      screen("transcript.speakerCount", "SpeakerCountSheet", Status{Status::ToCheck{1}}),
      screen("detail.recorded", "RecordingDetail", Status{Status::Waiting{}}),
      screen("detail.queued", "RecordingDetail", Status{Status::Waiting{}}, {}, true),
      screen("detail.processing", "RecordingDetail", Status{Status::Transcribing{0.42}}, running, true),
      screen("detail.paused", "RecordingDetail", Status{Status::Transcribing{0.42}}, paused, true),
      screen("detail.failed", "RecordingDetail", Status{Status::Transcribing{}}, failed),
      screen("detail.readyForReview", "RecordingDetail", Status{Status::ToCheck{1}}),
      screen("detail.approved", "RecordingDetail", Status{Status::Ready{}}, {}, false, true),
  };
}

}  // namespace tolva::TranscriptView
