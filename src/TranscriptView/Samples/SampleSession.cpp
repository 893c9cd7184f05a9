#include "SampleSession.hpp"

#include "ReviewUI/ReviewTranscriptBuilder.hpp"
#include "SessionExport/TranscriptExport.hpp"
#include "TolvaCore/TextTrimming.hpp"

#include <QTimer>

#include <fstream>

namespace tolva::TranscriptView {

namespace {

using TolvaCore::RecognizedWord;
using TolvaCore::SpeakerID;
using TolvaCore::Ticks;

constexpr double rate = 48'000;
constexpr double sampleSeconds = 24;

Ticks ticks(double seconds) { return static_cast<Ticks>(seconds * rate); }

// A segment of `words`, each `each` seconds long from `start`; a word
// written with a leading "?" was heard with little confidence.
TolvaCore::TranscriptItem spoken(std::int64_t speaker, double start, const std::vector<std::string>& words,
                                 double each = 0.5, std::optional<TolvaCore::RecordingTrackRole> track = {}) {
  TolvaCore::TranscriptSegment segment;
  segment.id = TolvaCore::Uuid::random();
  segment.speaker = SpeakerID{speaker};
  segment.track = track;
  double at = start;
  for (const auto& word : words) {
    const bool doubtful = word.starts_with("?");
    segment.words.push_back({" " + word.substr(doubtful ? 1 : 0), {ticks(at), ticks(at + each)}, doubtful ? 0.2f : 0.95f});
    at += each;
  }
  segment.range = {ticks(start), ticks(at)};
  if (std::any_of(words.begin(), words.end(), [](const auto& w) { return w.starts_with("?"); }))
    segment.flags.insert(TolvaCore::SegmentFlag::lowConfidence);
  return {segment};
}

}  // namespace

SampleSession::SampleSession(QObject* parent) : QObject(parent), playback_(sampleSeconds) {
  machine_.language = TolvaCore::LanguageCode("en");
  machine_.modelID = "sample";
  machine_.speakerCount = 2;
  machine_.items = {
      spoken(0, 0.5, {"Good", "morning,", "thank", "you", "for", "coming", "in."}),
      spoken(1, 4.5, {"Thank", "you.", "It", "has", "been", "a", "?difficult", "week."}),
      {TolvaCore::SkippedSilence{ticks(8.5), ticks(11)}},
      spoken(0, 11, {"Tell", "me", "about", "what", "happened."}, 0.5, TolvaCore::RecordingTrackRole::microphone),
      spoken(1, 14, {"I", "started", "the", "new", "job", "and", "I", "have", "not", "been", "sleeping", "well."},
             0.6),
  };
  connect(&playback_, &SamplePlayback::moved, this, [this] {
    if (onPlaybackTick) onPlaybackTick();
  });
}

std::optional<ReviewUI::ReviewTranscript> SampleSession::transcript() const {
  return ReviewUI::ReviewTranscriptBuilder::build(machine_, speakers_, edits_, TolvaCore::RecordingMode::session,
                                                  std::string("Intake"), TolvaCore::Date{800'000'000},
                                                  sampleSeconds);
}

// Answers later, as the review model does.
void SampleSession::apply(std::vector<ReviewUI::SegmentEdit> edits) {
  applied.insert(applied.end(), edits.begin(), edits.end());
  edits_.segmentEdits.insert(edits_.segmentEdits.end(), edits.begin(), edits.end());
  changed();
}

void SampleSession::approve() {
  edits_.approvedAt = TolvaCore::Date{800'000'100};
  changed();
}

void SampleSession::rename(SpeakerID speaker, const std::string& name) {
  const std::string trimmed(TolvaCore::trimmingWhitespaceAndNewlines(name));
  auto& info = speakers_[speaker];
  info.name = trimmed.empty() ? std::nullopt : std::optional(trimmed);
  changed();
}

std::optional<std::string> SampleSession::plainText(std::string_view locale) const {
  return SessionExport::TranscriptExport::plainText(*transcript(), "Ms Example", locale);
}

void SampleSession::exportRecording(std::function<void(std::optional<std::filesystem::path>)> done) {
  std::optional<std::filesystem::path> made;
  if (exportFile_ && std::ofstream(*exportFile_, std::ios::binary) << "sample sound") made = exportFile_;
  QTimer::singleShot(0, this, [done = std::move(done), made] { done(made); });
}

void SampleSession::noteExport(const std::string& recipient, bool isRecording) {
  notes.push_back({recipient, isRecording});
}

void SampleSession::setAudio(ReviewDetailRules::Audio audio) {
  audio_ = audio;
  changed();
}

void SampleSession::changed() {
  QTimer::singleShot(0, this, [this] {
    if (onChange) onChange();
  });
}

void SampleTranscription::stop(const TolvaCore::Uuid&) {
  if (job_) job_->outcome = JobFacts::Outcome::stopped;
  queued_ = false;
}

void SampleTranscription::startTranscription(const TolvaCore::Uuid&) {
  queued_ = true;
  job_ = JobFacts{};
}

void SampleTranscription::changeSpeakerCount(const TolvaCore::Uuid& session, std::int64_t count) {
  divisions.emplace_back(session, count);
  queued_ = true;
  if (onChange) onChange();
}

void SampleTranscription::set(std::optional<JobFacts> job, bool queued) {
  job_ = std::move(job);
  queued_ = queued;
  if (onChange) onChange();
}

}  // namespace tolva::TranscriptView
