#include "TouchCorrection/Screens/CorrectionPreviews.hpp"

#include "ScreenRuntime/SystemScreenClock.hpp"
#include "TouchCorrection/CorrectionOutcomes.hpp"

namespace tolva::TouchCorrection {

namespace {

const ReviewUI::ReviewSegment& segmentOf(const ReviewUI::ReviewTranscript& transcript, const TolvaCore::Uuid& id,
                                         std::vector<ReviewUI::ReviewSegment>& kept) {
  kept = transcript.segments();
  for (const auto& segment : kept)
    if (segment.id == id) return segment;
  return kept.front();
}

}  // namespace

CorrectionPreview::CorrectionPreview(SampleRecording recording, ScreenRuntime::ScreenClock& clock,
                                     const TolvaCore::Uuid& segmentID, bool hasNextToCheck, QObject* parent)
    : QObject(parent), store(std::move(recording)), playback(clock, store.recording().durationSeconds) {
  const auto transcript = store.transcript();
  std::vector<ReviewUI::ReviewSegment> segments;
  const auto segment = segmentOf(transcript, segmentID, segments);
  auto edits = store.actions({}, {}, {});
  const auto close = [this] {
    playback.pause();
    ++closes;
  };
  EditSegmentActions actions;
  actions.onSave = [=](TouchReview::SegmentDraft draft, bool) {
    if (auto made = CorrectionOutcomes::saved(draft, segment); !made.empty()) edits.onEdit(std::move(made));
    close();
  };
  actions.onSplit = [=](TouchReview::SegmentDraft draft, std::int64_t offset) {
    edits.onEdit(CorrectionOutcomes::split(draft, segment, offset, TolvaCore::Uuid::random()));
    close();
  };
  actions.onMergeWithPrevious = [=] {
    edits.onEdit(CorrectionOutcomes::mergedWithPrevious(segment));
    close();
  };
  // The transcript screen offers the swap only with exactly two speakers.
  if (transcript.speakers.size() == 2)
    actions.onSwapSpeakers = [=, this] {
      ++swaps;
      edits.onSwapSpeakers(transcript.speakers[0].id, transcript.speakers[1].id);
      close();
    };
  actions.onCancel = close;
  model = new CorrectionScreenModel(segment, transcript.speakers, transcript.language,
                                    transcript.segmentBefore(segment.id).has_value(), hasNextToCheck, false, playback,
                                    &playback, std::move(actions), this);
}

SpeakersPreview::SpeakersPreview(SampleRecording recording, QObject* parent) : QObject(parent), store(std::move(recording)) {
  model = new SpeakersScreenModel(store.voices(), store.transcript().joinedSpeakers, store.recording().mode,
                                  store.speakersActions([this] { ++dones; }), this);
  const auto reshow = [this] { model->show(store.voices(), store.transcript().joinedSpeakers); };
  connect(&store, &SampleReviewStore::editsChanged, this, reshow);
  connect(&store, &SampleReviewStore::recordingChanged, this, reshow);
}

namespace {

// A gallery preview keeps its own real clock.
struct ClockedCorrection : QObject {
  ClockedCorrection(const SampleRecording& recording, std::size_t segment, QObject* owner) : QObject(owner) {
    preview = new CorrectionPreview(recording, clock, recording.transcript({}).segments().at(segment).id, true, this);
  }
  ScreenRuntime::SystemScreenClock clock;
  CorrectionPreview* preview = nullptr;
};

TolvaUI::GalleryScreen correction(const char* name, const SampleRecording& (*sample)(), std::size_t segment) {
  return {name, "Tolva.TouchCorrection", "CorrectionScreen", [=](QObject* owner) {
            auto* made = new ClockedCorrection(sample(), segment, owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(made->preview->model))}};
          }};
}

TolvaUI::GalleryScreen speakers(const char* name, const SampleRecording& (*sample)()) {
  return {name, "Tolva.TouchCorrection", "SpeakersScreen", [=](QObject* owner) {
            auto* made = new SpeakersPreview(sample(), owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(made->model))}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> touchCorrectionScreens() {
  return {
      correction("touchcorrection.part", &SampleRecording::therapySession, 1),
      correction("touchcorrection.part.meeting", &SampleRecording::teamMeetingEnglish, 2),
      speakers("touchcorrection.speakers.meeting", &SampleRecording::teamMeetingEnglish),
      speakers("touchcorrection.speakers.session", &SampleRecording::therapySession),
      speakers("touchcorrection.speakers.lecture", &SampleRecording::seminarLecture),
  };
}

}  // namespace tolva::TouchCorrection
