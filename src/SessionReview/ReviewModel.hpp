#pragma once
// moc reads headers as C++17 and stops at <compare>, which the value headers
// reach; it needs none of them.
#ifndef Q_MOC_RUN
#include "AppServices/AudioStore.hpp"
#include "Platform/AudioOutput/AudioOutput.hpp"
#include "ReviewUI/TranscriptEdits.hpp"
#include "ReviewUI/TranscriptPlayback.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SessionReview/AudioPlayback.hpp"
#include "SessionReview/ReviewContent.hpp"
#include "SessionReview/SoundForPlayback.hpp"
#include "TolvaCore/Calendar.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/TriageReport.hpp"
#include "TolvaCore/WallClock.hpp"
#endif

#include <QObject>
#include <QString>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolva::SessionReview {

// What a review model works with; all of it outlives the model.
struct ReviewEnvironment {
  std::shared_ptr<Records::RecordsStore> records;
  std::shared_ptr<const AppServices::AudioStore> audio;
  Platform::AudioOutput* output = nullptr;
  ScreenRuntime::EngineCalls* calls = nullptr;  // where store and file work runs
  const TolvaCore::WallClock* clock = nullptr;
  TolvaCore::Calendar calendar = TolvaCore::Calendar::current();
};

// The model behind the review screens of one session. It shows what the
// library holds: every change is written to the library and the content is
// read back, never patched. Changes run one at a time in the order asked
// for; store failures are not reported, the screens see the library as it
// is. Lives on the main thread; every store, sound and file operation runs on
// the environment's engine calls, and answers arrive on the main thread.
class ReviewModel final : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool hasContent READ hasContent NOTIFY contentChanged)
  Q_PROPERTY(bool isMissing READ isMissing NOTIFY isMissingChanged)
  Q_PROPERTY(QString folderName READ folderNameText NOTIFY folderNameChanged)
  Q_PROPERTY(QObject* playback READ playbackObject NOTIFY playbackChanged)
  Q_PROPERTY(int audio READ audioValue NOTIFY audioChanged)
  Q_PROPERTY(bool canExportRecording READ canExportRecording NOTIFY audioChanged)

 public:
  enum class AudioState { loading, ready, destroyed, unavailable };

  using Done = std::function<void()>;
  // Makes the session's sound present here; answers on the main thread.
  using PrepareSound = std::function<void(const TolvaCore::Uuid&, std::function<void(SoundForPlayback)>)>;

  ReviewModel(TolvaCore::Uuid sessionID, ReviewEnvironment environment, PrepareSound prepareSound,
              std::function<bool()> isUsedByJob, Done onChange, QObject* parent = nullptr);
  ~ReviewModel() override;

  const TolvaCore::Uuid& sessionID() const { return sessionID_; }
  const std::optional<ReviewContent>& content() const { return content_; }
  bool hasContent() const { return content_.has_value(); }
  const std::string& folderName() const { return folderName_; }
  const std::optional<TolvaCore::TriageReport>& triage() const { return triage_; }
  ReviewUI::TranscriptPlayback& playback() const { return *playback_; }
  // The same playback as the object the views bind to.
  QObject* playbackObject() const { return playbackObject_; }
  AudioState audio() const { return audio_; }
  bool isMissing() const { return isMissing_; }
  SoundForPlayback sound() const { return sound_; }
  std::optional<ReviewUI::ReviewTranscript> transcript() const;
  std::optional<TolvaCore::LanguageCode> language() const;
  bool canExportRecording() const { return audio_ == AudioState::ready; }

  // Loads the content; the first time there is content, also opens the
  // sound, at most once. `done` runs when both have finished.
  void open(Done done = {});
  // Reads the content, the folder name and the triage report again. A model
  // that had content keeps it when the library has none any more.
  void reload(Done done = {});
  // Opens the sound again after the preparation answered other than ready.
  void retryAudio(Done done = {});
  // Ends the use of the sound; unless `keepsAudio`, the session's plain
  // copy of its sound goes too. Any exported file goes either way. Queued
  // changes still run.
  void close(bool keepsAudio);

  // The transcript as plain text with the folder name as heading; none
  // before content is loaded.
  std::optional<std::string> exportText(std::string_view locale) const;
  // Writes the sound as one .m4a file in the private export folder beside
  // the session's plain sound, with the playback gain, and answers where;
  // none when the sound is not ready or the export fails (a failed export
  // leaves no new file). `progress` may be called from any thread.
  void exportRecording(TolvaCore::ProgressHandler progress,
                       std::function<void(std::optional<std::filesystem::path>)> done);
  // Writes an `exported` audit entry for an export handed to `recipient`;
  // does not wait, and a failure is ignored.
  void logExport(std::optional<std::string> recipient, bool isRecording);
  // Plays at most 6 s of the speaker's longest segment.
  void playSample(TolvaCore::SpeakerID speaker);

  // Changes, queued behind each other; each reloads and then runs onChange.
  void apply(std::vector<ReviewUI::SegmentEdit> edits);
  void approve(Done onApproved);
  void editAgain();
  void rename(TolvaCore::SpeakerID speaker, const std::string& name);
  void swapSpeakers(TolvaCore::SpeakerID first, TolvaCore::SpeakerID second);
  void join(TolvaCore::SpeakerID speaker, TolvaCore::SpeakerID into);
  void undoJoin(TolvaCore::SpeakerID speaker);
  // Runs `done` once every change queued so far has finished.
  void afterQueuedChanges(Done done);

 signals:
  void contentChanged();
  void isMissingChanged();
  void folderNameChanged();
  void triageChanged();
  void playbackChanged();
  void audioChanged();
  void soundChanged();

 private:
  using Body = std::function<void(Done finished)>;

  QString folderNameText() const { return QString::fromStdString(folderName_); }
  int audioValue() const { return static_cast<int>(audio_); }

  template <class Work, class Then>
  void call(Work work, Then then);
  void enqueue(Body body);
  void runNext();
  void applyEach(std::vector<ReviewUI::SegmentEdit> edits, std::size_t index, Done finished);
  void changeSession(std::function<void(Records::Session&)> change, Done finished);
  void appendThenReload(Records::EditAction action, Done finished);
  void openSound(Done done);
  void madeSound(ScreenRuntime::Outcome<PreparedSound>& outcome, Done done);
  void showSilence();
  void setPlayback(QObject* object, ReviewUI::TranscriptPlayback* playback);
  void setAudio(AudioState audio);
  void setSound(SoundForPlayback sound);
  void setMissing(bool missing);
  TolvaCore::Date now() const { return environment_.clock->currentDate(); }

  const TolvaCore::Uuid sessionID_;
  const ReviewEnvironment environment_;
  const PrepareSound prepareSound_;
  const std::function<bool()> isUsedByJob_;
  const Done onChange_;

  std::optional<ReviewContent> content_;
  std::string folderName_;
  std::optional<TolvaCore::TriageReport> triage_;
  QObject* playbackObject_ = nullptr;
  ReviewUI::TranscriptPlayback* playback_ = nullptr;
  AudioPlayback* player_ = nullptr;
  AudioState audio_ = AudioState::loading;
  bool isMissing_ = false;
  SoundForPlayback sound_ = SoundForPlayback::ready;
  bool didOpenAudio_ = false;
  bool isClosed_ = false;

  std::deque<Body> queued_;
  bool isWorking_ = false;
};

}  // namespace tolva::SessionReview
