#include "TouchProcessing/Screens/ProcessingPreviews.hpp"

#include "TouchCorrection/Samples/ReviewSamples.hpp"
#include "TouchCorrection/Samples/SampleRecording.hpp"

namespace tolva::TouchProcessing {

using TouchCorrection::SampleRecording;

ProcessingPreview::ProcessingPreview(std::unique_ptr<ReviewUI::SampleProcessingJob> sampleJob, QObject* parent)
    : QObject(parent), job(std::move(sampleJob)) {
  const auto& sample = SampleRecording::therapySession();
  model = new ProcessingScreenModel(*job, job.get(), sample.folderName, sample.date, sample.durationSeconds,
                                    {[this] { ++qualityRequests; }, [this] { ++cancels; }, [this] { ++opens; }},
                                    TolvaCore::Calendar::current(), this);
}

namespace {


TolvaUI::GalleryScreen processing(const char* name, std::function<std::unique_ptr<ReviewUI::SampleProcessingJob>()> job) {
  return {name, "Tolva.TouchProcessing", "ProcessingScreen", [=](QObject* owner) {
            auto* preview = new ProcessingPreview(job(), owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(preview->model))}};
          }};
}

TolvaUI::GalleryScreen quality(const char* name, const SampleRecording& (*sample)(),
                               std::optional<TolvaCore::TriageReport> report = {}, bool withCall = false) {
  return {name, "Tolva.TouchProcessing", "QualityReportScreen", [=](QObject* owner) {
            const auto& recording = sample();
            const auto transcript = recording.transcript({});
            auto* model = new QualityReportModel(
                report.value_or(recording.triage), transcript.speakers, recording.mode, TranscriptFacts::of(transcript),
                withCall ? CallSides::of(recording.triage, TouchCorrection::ReviewSamples::everyFlagTriage()) : std::nullopt,
                false, [] {}, owner);
            return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
          }};
}

}  // namespace

std::vector<TolvaUI::GalleryScreen> touchProcessingScreens() {
  using Job = ReviewUI::SampleProcessingJob;
  return {
      processing("touchprocessing.starting", &Job::starting),
      processing("touchprocessing.transcribing", &Job::transcribing),
      processing("touchprocessing.slowed", &Job::slowedForHeat),
      processing("touchprocessing.paused", [] { return Job::paused(ReviewUI::ProcessingPause::phoneTooWarm); }),
      processing("touchprocessing.finished", &Job::finished),
      quality("touchprocessing.quality.session", &SampleRecording::therapySession),
      quality("touchprocessing.quality.meeting", &SampleRecording::teamMeetingEnglish),
      quality("touchprocessing.quality.lecture", &SampleRecording::seminarLecture),
      quality("touchprocessing.quality.everyflag", &SampleRecording::teamMeetingEnglish,
              TouchCorrection::ReviewSamples::everyFlagTriage(), true),
  };
}

}  // namespace tolva::TouchProcessing
