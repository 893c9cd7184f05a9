#pragma once
#include "TranscriptView/Samples/SamplePlayback.hpp"
#include "TranscriptView/TranscriptSession.hpp"
#include "TranscriptView/TranscriptionControl.hpp"
#include "TolvaCore/MachineTranscript.hpp"

#include <map>
#include <vector>

namespace tolva::TranscriptView {

// A short conversation held in memory for the gallery and screen tests:
// corrections are kept as edits over its machine transcript and the
// transcript is built again after each, as the library would; exports and
// notes are kept for the test to read.
class SampleSession final : public QObject, public TranscriptSession {
  Q_OBJECT

 public:
  explicit SampleSession(QObject* parent = nullptr);

  std::optional<ReviewUI::ReviewTranscript> transcript() const override;
  ReviewUI::TranscriptPlayback& playback() override { return playback_; }
  ReviewDetailRules::Audio audio() const override { return audio_; }
  SessionReview::SoundForPlayback sound() const override { return SessionReview::SoundForPlayback::ready; }

  void apply(std::vector<ReviewUI::SegmentEdit> edits) override;
  void approve() override;
  void rename(TolvaCore::SpeakerID speaker, const std::string& name) override;
  std::optional<std::string> plainText(std::string_view locale) const override;
  void exportRecording(std::function<void(std::optional<std::filesystem::path>)> done) override;
  void noteExport(const std::string& recipient, bool isRecording) override;

  void setAudio(ReviewDetailRules::Audio audio);
  // Where the sample's "sound file" is written; none leaves exports failing.
  void setExportFile(std::filesystem::path file) { exportFile_ = std::move(file); }

  const TolvaCore::MachineTranscript& machine() const { return machine_; }
  std::vector<ReviewUI::SegmentEdit> applied;
  struct Note {
    std::string recipient;
    bool isRecording = false;
    bool operator==(const Note&) const = default;
  };
  std::vector<Note> notes;

 private:
  void changed();

  TolvaCore::MachineTranscript machine_;
  ReviewUI::TranscriptEdits edits_;
  std::map<TolvaCore::SpeakerID, ReviewUI::SpeakerInfo> speakers_;
  SamplePlayback playback_;
  ReviewDetailRules::Audio audio_ = ReviewDetailRules::Audio::ready;
  std::optional<std::filesystem::path> exportFile_;
};

// The job center and the application model for sample recordings in each
// state; pressing buttons moves the sample along.
class SampleTranscription final : public TranscriptionControl {
 public:
  std::optional<JobFacts> job(const TolvaCore::Uuid&) const override { return job_; }
  bool isQueuedOrRunning(const TolvaCore::Uuid&) const override { return queued_; }
  void forgetProgress(const TolvaCore::Uuid&) override { job_.reset(); }
  void stop(const TolvaCore::Uuid&) override;
  void startTranscription(const TolvaCore::Uuid&) override;
  void changeSpeakerCount(const TolvaCore::Uuid& session, std::int64_t count) override;

  void set(std::optional<JobFacts> job, bool queued);
  std::vector<std::pair<TolvaCore::Uuid, std::int64_t>> divisions;

 private:
  std::optional<JobFacts> job_;
  bool queued_ = false;
};

}  // namespace tolva::TranscriptView
