#pragma once
#include "AppModel/AppEnvironment.hpp"
#include "AppModel/AppPlatform.hpp"
#include "AppModel/AppSettings.hpp"
#include "AppModel/FolderFilter.hpp"
#include "AppModel/ImportRequest.hpp"
#include "AppModel/InterruptedRecording.hpp"
#include "AppModel/LaunchHooks.hpp"
#include "AppModel/LibraryLists.hpp"
#include "AppModel/Notice.hpp"
#include "AppModel/Phase.hpp"
#include "AppModel/Route.hpp"
#include "AppModel/ScenePhase.hpp"
#include "AppModel/TranscriptStanding.hpp"
#include "DeviceCapacity/DeviceAssessment.hpp"
#include "JobCenter/JobCenter.hpp"
#include "Records/Folder.hpp"
#include "RecordingControl/RecordingNote.hpp"
#include "RecordingControl/RecordingPlan.hpp"
#include "TolvaCore/RecordingManifest.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "ScreenRuntime/ScreenTimer.hpp"
#include "SettingsUI/LockWording.hpp"
#include "SetupUI/SetupValues.hpp"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tolva::AppCore {
class InstalledPacks;
class ModelPreparer;
}  // namespace tolva::AppCore
namespace tolva::RecordingControl {
class PendingVoiceSample;
class RecorderController;
struct ActiveRecording;
}
namespace tolva::SetupUI {
class SetupModel;
}
namespace tolva::SessionReview {
class ReviewModel;
}

namespace tolva::AppModel {

// The application's central state, on the main thread: where the launch
// stands, whether the library is locked, the navigation path, the library
// lists with their filter and search, the owner's settings and the notice
// for the user. It opens the environment, unlocks the library or sends a
// first run to setup, and brings the library up in a fixed order.
//
// Main thread only. Operations that wait (for the keyring, the record store,
// the pack library) hand the blocking work to a worker and go on when it
// returns, so other main-thread work runs in between; their `done`, when
// given, runs on the main thread once the operation is over. Re-entrance is
// kept out by state (phase, environment, lock state), not by locks.
// Failures reach the screens only as a notice, `loadFailed`, the phase or
// the lock state. Each property's signal fires only when its value changes.
class AppModel final : public QObject {
  Q_OBJECT

 public:
  using LockState = SettingsUI::LockState;
  using Done = std::function<void()>;

  explicit AppModel(AppPlatform platform, QObject* parent = nullptr);
  ~AppModel() override;

  // --- state ---------------------------------------------------------------
  Phase phase() const { return phase_; }
  // None while unlocked and before the launch has decided.
  const std::optional<LockState>& lock() const { return lock_; }
  // The library's screens are up and not locked.
  bool isLibraryOpen() const { return phase_ == Phase::main && !lock_; }
  SettingsUI::BiometryKind biometry() const { return biometry_; }
  const Path& path() const { return path_; }
  void setPath(Path path);
  void appendRoute(Route route);
  const std::optional<TolvaCore::Uuid>& selectedFolder() const { return selectedFolder_; }
  void setSelectedFolder(std::optional<TolvaCore::Uuid> folder);
  const std::vector<LibraryFolder>& folders() const { return lists_.folders; }
  const std::vector<LibrarySession>& awaitingReview() const { return lists_.awaitingReview; }
  const std::vector<RecentRecording>& recentRecordings() const { return lists_.recentRecordings; }
  const std::map<TolvaCore::Uuid, std::int64_t>& recordingCounts() const { return lists_.recordingCounts; }
  const Records::NewerVersionHoldings& newerVersionHoldings() const { return lists_.newerVersionHoldings; }
  const FolderFilter& filter() const { return filter_; }
  void setFilter(FolderFilter filter);
  const std::string& searchText() const { return searchText_; }
  void setSearchText(std::string text);
  bool loadFailed() const { return loadFailed_; }
  bool isLanguagePackMissing() const { return isLanguagePackMissing_; }
  const std::optional<DeviceCapacity::DeviceAssessment>& deviceAssessment() const { return deviceAssessment_; }
  std::int64_t revision() const { return revision_; }
  const AppSettings& settings() const { return settings_; }
  const std::optional<TolvaCore::Date>& voiceSampleDate() const { return voiceSampleDate_; }
  const std::optional<Notice>& notice() const { return notice_; }
  void setNotice(std::optional<Notice> notice);
  bool locksWhenLeft() const { return locksWhenLeft_; }
  void setLocksWhenLeft(bool on);
  bool wasSetUpAtLaunch() const { return wasSetUpAtLaunch_; }
  const LaunchHooks& hooks() const { return hooks_; }
  // None until the launch has opened it.
  const AppEnvironment* environment() const { return environment_ ? &*environment_ : nullptr; }

  // The job center and the sync coordinator, made on first use.
  JobCenter::JobCenter& jobs();
  SyncCoordinating& syncCoordinator() { return *platform_.sync; }
  // After any change to the stored library: a sync, then fresh lists.
  void libraryDidChange();

  // --- launch and unlock ----------------------------------------------------
  // Opens the environment, reads the biometry, opens sync and removes retired
  // packs; then shows the library locked and unlocks it, or starts setup.
  // Does nothing unless launching with no environment open.
  void launch(Done done = {});
  // The owner authenticates and the vault reads the master key; then the
  // library loads. Failure leaves the reason in `lock`. Does nothing without
  // an environment, while unlocked or while an unlock waits.
  void unlock(Done done = {});
  // A new master key, the first settings and voice sample in the owner
  // profile, "setupCompleted", the main phase, then the library load.
  // A stored master key is replaced only while the library holds no sealed
  // records; otherwise setup fails with `setupFailed` and the key stays.
  void finishSetup(TolvaCore::LanguageCode language, Modes::AppUse use, Done done = {});
  // Makes a new setup model over the environment's services, with an empty
  // pending voice sample, and enters the setup phase. Does nothing without
  // an environment.
  void beginSetup();
  // The running setup model; none outside setup. The model owns it.
  SetupUI::SetupModel* setup() const { return setup_; }
  // What the setup screens hand back when they finish: finishes setup with
  // the result's language and use; the voice sample is the pending one
  // whatever the result says. Success ends the setup model.
  void completeSetup(const SetupUI::SetupResult& result, Done done = {});
  // The owner's voice sample taken during setup, stored by finishing it.
  void setPendingVoice(std::optional<std::vector<float>> embedding);
  // The environment's pack library for the screens, and its preparer; none
  // while the environment is not open. Each call makes new ones.
  std::shared_ptr<AppCore::InstalledPacks> installedPacks() const;
  std::shared_ptr<AppCore::ModelPreparer> modelPreparer() const;

  // --- library lists --------------------------------------------------------
  // Locks the vault when idle, raises `revision` and starts a load.
  void refreshLibrary();
  // Reads and publishes the lists; with no environment or a locked vault it
  // changes nothing. A failed read sets `loadFailed` and keeps the lists.
  void loadLibrary(Done done = {});
  std::vector<LibraryFolder> shownFolders() const;
  std::optional<TolvaCore::Uuid> currentFolderID() const;
  void navigationLayoutChanged(bool isSplit);
  bool isRecordingShown() const { return topIs<Routes::Recording>(path_); }
  std::int64_t patientFolderCount() const;

  // --- settings -------------------------------------------------------------
  // Applies `change` to a copy of the settings; an equal result changes
  // nothing, any other is published at once and stored in the background.
  void updateSettings(const std::function<void(AppSettings&)>& change);
  Modes::AppUse appUse() const { return settings_.appUse; }
  // Sets the filter back to all first, also when the use stays.
  void setAppUse(Modes::AppUse use);
  Modes::FeaturePolicy featurePolicy() const { return settings_.featurePolicy(); }
  bool isSyncOn() const { return platform_.sync && platform_.sync->status().isOn; }
  // The language for recordings started from outside, readable while locked.
  TolvaCore::LanguageCode outsideRecordingLanguage() const;

  // --- lock -----------------------------------------------------------------
  void lockNow();
  void scenePhaseChanged(ScenePhase phase);
  // Forgets the master key while the library is locked and no job remains.
  void lockVaultIfIdle();

  // --- folders --------------------------------------------------------------
  using FolderAnswer = std::function<void(std::optional<Records::Folder>)>;
  void createFolder(TolvaCore::FolderKind kind, std::string name, std::string displayCode,
                    std::optional<TolvaCore::SessionType> sessionType, FolderAnswer answer);
  // Finds the folder that takes recordings without a chosen folder, or makes
  // it the first time; callers asking meanwhile share the one lookup.
  void recordingsFolder(FolderAnswer answer);
  // Only finds it; never makes it.
  void defaultFolder(FolderAnswer answer);
  // The name a new recordings folder gets.
  static std::string recordingsFolderName();

  // --- recording plan and start ---------------------------------------------
  // The folder of a recording in progress: "recordings/<plan id>" under the
  // open environment's root, else the standard one; none without a home
  // folder. Neither makes nor checks anything.
  std::optional<std::filesystem::path> recordingDirectory(const TolvaCore::Uuid& plan) const;
  // Makes the recording's folder with "plan.json" in it (its folder name and
  // title written empty) and answers the folder; the id then counts as a
  // recording of this run. None, with no file written, when the folder
  // cannot be made or marked for backup tools to skip, or the file cannot
  // be written. Synchronous.
  std::optional<std::filesystem::path> writePlan(const RecordingControl::RecordingPlan& plan);
  // The in-app recording in progress, also one whose start failed; it stays
  // until saved or discarded. None when there is none.
  const std::shared_ptr<RecordingControl::ActiveRecording>& activeRecording() const { return activeRecording_; }
  using RecordingAnswer = std::function<void(std::shared_ptr<RecordingControl::ActiveRecording>)>;
  // Writes the plan and records the microphone into its folder; `answer`
  // gets the active recording once its recorder has started or failed. An
  // active recording of the same plan is answered as it is, one of another
  // plan gives none; so does a plan that cannot be written. While active,
  // the job center holds its running transcription.
  void startRecording(RecordingControl::RecordingPlan plan, bool startedFromOutside, RecordingAnswer answer);
  // The active recording when one runs; else a conversation in the outside
  // language without a folder, shown as the only route while the library is
  // open unless a recording route is already on top.
  void startRecordingFromOutside(RecordingAnswer answer);
  // Ends the active recording when it has this plan id; else nothing.
  void endActiveRecording(const TolvaCore::Uuid& id);
  void pauseRecording();
  void resumeRecording();
  // A chapter marker in a lecture, a moment in the other modes; none while
  // the recording is held.
  void markMoment();
  // Shows the active recording on the platform's presenter, and asks for
  // attention once per spell of waiting while the application is not in front.
  void presentActiveRecording();

  // --- saving recordings and imports ----------------------------------------
  // The library folder a recording goes to: the plan's own, or the
  // recordings folder for a plan without one.
  void folderID(const RecordingControl::RecordingPlan& plan,
                std::function<void(std::optional<TolvaCore::Uuid>)> answer);
  // Stores a finished recording as a session, removes its folder, queues its
  // transcription and shows its folder and processing; `answer` says whether
  // it did. A failure leaves the recording's folder for the caller.
  void saveRecording(TolvaCore::RecordingManifest manifest, RecordingControl::RecordingPlan plan,
                     std::function<void(bool)> answer);
  // Removes the recording's folder; nothing else.
  void discardRecording(const RecordingControl::RecordingPlan& plan);
  // Asks the screen for a file to import into the folder.
  void beginImport(std::optional<TolvaCore::Uuid> folder);
  bool isPickingFile() const { return isPickingFile_; }
  void setIsPickingFile(bool picking);
  // Reads the picked file and puts its draft on top of the path, replacing
  // a draft already there; `fileNotReadable` when it is no sound.
  void prepareImport(std::filesystem::path file, Done done = {});
  // Imports the draft's file into the request's folder as a session, queues
  // it and shows its processing; `importFailed` when it cannot. A call while
  // an import runs is dropped.
  void importFile(ImportDraft draft, ImportRequest request, Done done = {});
  bool isImporting() const { return isImporting_; }
  const std::vector<RecordingControl::RecordingNote>& recordingNotes() const { return recordingNotes_; }

  // --- transcription requests -----------------------------------------------
  // Queues the transcription of a stored recording from its stored stage,
  // unless its job waits or runs, it is ready for review, or it is not among
  // this device's unfinished jobs. Nothing is announced.
  void startTranscription(const TolvaCore::Uuid& session, Done done = {});
  // Stores a new number of speakers and queues their division again, then
  // shows the recording's processing. `soundDeleted` or `soundInICloudOnly`
  // when its sound is not here, `saveFailed` when the division cannot begin;
  // nothing is stored or queued while its job waits or runs.
  void changeSpeakerCount(const TolvaCore::Uuid& session, std::int64_t count, Done done = {});
  // Stores a new transcription language and queues the recording to be
  // recognised again from its lowered stage, then shows its processing.
  // `soundDeleted` or `soundInICloudOnly` when its sound is not here,
  // `saveFailed` when the language has no installed pack (nothing stored)
  // or the change cannot be stored (what was stored stays).
  void changeLanguage(const TolvaCore::Uuid& session, TolvaCore::LanguageCode language, Done done = {});
  // This device takes over a recording another was to transcribe; then a
  // sync and fresh lists, whatever the coordinator answers.
  void transcribeHere(const TolvaCore::Uuid& session, Done done = {});

  // --- review models and transcript standing --------------------------------
  // The session's one review model while its review or quality route is on
  // the path and the library is open, made on first call; none otherwise.
  // The model owns it; it is closed and dropped when its route leaves the
  // path, when the library locks and before the session is transcribed again.
  SessionReview::ReviewModel* review(const TolvaCore::Uuid& session);
  // Why an unfinished recording's transcript is not ready; never fails.
  void transcriptStanding(const TolvaCore::Uuid& session, std::function<void(TranscriptStanding)> answer);
  // Whether the session is among this device's unfinished jobs; an
  // unreadable list answers yes.
  void isUnfinishedHere(const TolvaCore::Uuid& session, std::function<void(bool)> answer);

  // --- keeping periods --------------------------------------------------------
  // The recordings whose sound is due, narrowed to patient folders in
  // general use. Blocks on the store; throws its error.
  static std::vector<Records::RetentionDue> keepingPeriodsDue(Records::RecordsStore& records,
                                                              const AppSettings& settings, TolvaCore::Date now);
  // Destroys the sound of every due recording whose job neither waits nor
  // runs: the store keeps the transcript and writes the audit entry, then
  // its files go. Failures destroy nothing more of that recording.
  void applyKeepingPeriods(Done done);

  // --- erasing everything -----------------------------------------------------
  // Stops the jobs, takes sync down, closes the reviews, empties the path,
  // erases the key and the library's folders (the packs stay), the
  // diagnostics and "setupCompleted", then opens a new empty library and
  // starts setup again; a library that cannot be opened leaves the failed
  // phase. Nothing without an environment.
  void eraseEverything(Done done = {});
  // Erases everything only while the library's key is missing.
  void startOverIfKeyMissing(Done done = {});

  // --- turning sync on ---------------------------------------------------------
  // The open flow of turning sync on, shown as a sheet while set; the model
  // owns it. None when no flow is open.
  QObject* syncTurnOn() const { return syncTurnOn_; }
  bool isOfferingSyncInSetup() const { return isOfferingSyncInSetup_; }
  // Opens a flow while none is open, the library is unlocked and sync gives
  // one; otherwise only ends the offer of setup.
  void beginSyncTurnOn();
  // Closes the open flow and hands its outcome to sync, then refreshes the
  // lists; nothing without an open flow.
  void finishSyncTurnOn(std::optional<SyncTurnOnOutcome> outcome, Done done = {});

  // --- rating and web pages ---------------------------------------------------
  // Whether the owner may be asked for a rating now; a yes is remembered.
  // False while locked, busy, on the run that set the library up, in
  // automated runs, and when the approved transcripts cannot be counted.
  void shouldAskForRating(std::function<void(bool)> answer);
  // Opens the address with the desktop's handler; false when none took it.
  static bool openWebPage(const std::string& address);

  // --- interrupted recordings -------------------------------------------------
  // Goes once through "recordings": each folder not of this run is saved as
  // a session in its plan's folder and queued, kept for a later load when
  // it cannot be saved now, or removed when it holds nothing to save.
  void recoverInterruptedRecordings(Done done);
  // A kept-for-later note, unless one with this start is there.
  void noteKeptForLater(TolvaCore::Date startedAt);
  void dismissRecordingNote(const TolvaCore::Uuid& id);
  // Moves the session into the folder and drops its recorded-from-outside
  // note; `saveFailed` without a library, false when the store refuses.
  void moveRecording(const TolvaCore::Uuid& session, const TolvaCore::Uuid& folder, std::function<void(bool)> answer);

 signals:
  void phaseChanged();
  void lockChanged();
  void biometryChanged();
  void pathChanged();
  void selectedFolderChanged();
  void foldersChanged();
  void awaitingReviewChanged();
  void recentRecordingsChanged();
  void recordingCountsChanged();
  void newerVersionHoldingsChanged();
  void filterChanged();
  void searchTextChanged();
  void loadFailedChanged();
  void isLanguagePackMissingChanged();
  void deviceAssessmentChanged();
  void revisionChanged();
  void settingsChanged();
  void voiceSampleDateChanged();
  void noticeChanged();
  void locksWhenLeftChanged();
  void isPickingFileChanged();
  void isImportingChanged();
  void recordingNotesChanged();
  void activeRecordingChanged();
  void setupChanged();
  void syncTurnOnChanged();
  // Sync's status changed (`syncCoordinator().status()`, `needsLibraryKey()`).
  void syncStatusChanged();
  // Some recording's sync mark changed (`syncCoordinator().mark`).
  void syncMarksChanged();
  void isOfferingSyncInSetupChanged();

 private:
  struct LoadResult;

  // Runs blocking `work` on a worker and `then` with its outcome here.
  template <class Work, class Then>
  void offMainThread(Work work, Then then) {
    calls_.run(this, {}, std::move(work), std::move(then));
  }
  void setPhase(Phase phase);
  void setLock(std::optional<LockState> lock);
  void setBiometry(SettingsUI::BiometryKind biometry);
  void setRevision(std::int64_t revision);
  void setSettings(AppSettings settings);
  void setVoiceSampleDate(std::optional<TolvaCore::Date> date);
  void setLoadFailed(bool failed);
  void publish(LoadResult result);
  void publishLists(LibraryLists lists);

  void launchAfterOpening(Done done);
  void unlockFailed(std::exception_ptr error, Done done);
  void setupFailed(Done done);
  void loadAfterUnlock(Done done);
  void storeChangedSettings();
  void queueTranscription(const Records::Session& session, std::optional<std::int64_t> declaredParticipants,
                          const TolvaCore::Uuid& folder);
  void writeOutsideRecordingLanguage();
  void divideAgain(const TolvaCore::Uuid& session, std::int64_t count, Done done);
  void recogniseAgain(const TolvaCore::Uuid& session, const TolvaCore::LanguageCode& language, Done done);
  // Drops the session's review and quality routes and shows its processing.
  void showProcessing(const TolvaCore::Uuid& session);
  bool setupCompleted() const;
  AppEnvironment openEnvironment() const;
  void eraseStoppedLibrary(Done done);
  void destroyDueSound(std::vector<Records::RetentionDue> due, std::size_t next, Done done);
  void recoverEach(std::vector<std::string> names, std::size_t next, Done done);
  void saveInterrupted(InterruptedRecording recording, Done next);
  void keepInterrupted(const InterruptedRecording& recording);
  // Plan ids saved by a recovery whose folders could not be removed.
  std::set<std::string> savedButNotRemoved() const;
  void setSavedButNotRemoved(const std::set<std::string>& ids);
  void setRecordingNotes(std::vector<RecordingControl::RecordingNote> notes);
  void setSyncTurnOn(QObject* flow);
  void setIsOfferingSyncInSetup(bool offering);
  void closeReview(const TolvaCore::Uuid& session);
  void closeReviewsOffPath();
  void closeAllReviews();
  bool jobRemains();
  // The free bytes of the home volume, from any thread; none when unknown.
  std::function<std::optional<std::int64_t>()> freeSpace() const;
  // Throws when the platform has nothing to record with.
  std::shared_ptr<RecordingControl::RecorderController> makeController(const std::filesystem::path& directory);
  void findOrMakeRecordingsFolder(FolderAnswer answer);

  AppPlatform platform_;
  Phase phase_ = Phase::launching;
  std::optional<LockState> lock_;
  SettingsUI::BiometryKind biometry_ = SettingsUI::BiometryKind::none;
  Path path_;
  std::optional<TolvaCore::Uuid> selectedFolder_;
  LibraryLists lists_;
  FolderFilter filter_;
  std::string searchText_;
  bool loadFailed_ = false;
  bool isLanguagePackMissing_ = false;
  std::optional<DeviceCapacity::DeviceAssessment> deviceAssessment_;
  std::int64_t revision_ = 0;
  AppSettings settings_ = AppSettings::defaults();
  std::optional<TolvaCore::Date> voiceSampleDate_;
  std::optional<Notice> notice_;
  bool locksWhenLeft_ = true;
  bool isPickingFile_ = false;
  bool isImporting_ = false;
  std::vector<RecordingControl::RecordingNote> recordingNotes_;

  std::optional<AppEnvironment> environment_;
  LaunchHooks hooks_;
  bool didRunLaunchHooks_ = false;
  bool wasSetUpAtLaunch_ = false;
  std::optional<TolvaCore::Uuid> importFolderID_;
  // Recordings whose plan was written in this run.
  std::set<TolvaCore::Uuid> activeRecordings_;
  std::shared_ptr<RecordingControl::PendingVoiceSample> pendingVoice_;
  SetupUI::SetupModel* setup_ = nullptr;
  std::optional<ScreenRuntime::ScreenClock::Instant> leftForegroundAt_;
  ScreenRuntime::ScreenTimer backgroundTimer_;
  // Callers waiting for the recordings folder lookup that is running.
  std::optional<std::vector<FolderAnswer>> pendingRecordingsFolder_;
  std::unique_ptr<JobCenter::JobCenter> jobs_;
  std::map<TolvaCore::Uuid, SessionReview::ReviewModel*> reviews_;
  QObject* syncTurnOn_ = nullptr;
  bool isOfferingSyncInSetup_ = false;
  ScreenRuntime::EngineCalls calls_{2};
  std::shared_ptr<RecordingControl::ActiveRecording> activeRecording_;
  // Whether the platform was told that the running recording waits.
  bool notifiedWaiting_ = false;
};

}  // namespace tolva::AppModel
