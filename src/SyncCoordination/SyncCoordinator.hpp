#pragma once
// The application's one object for sync. It opens sync for an opened library
// (building the backend the launch settings choose, the engine, the sound
// transfer, pairing, the transcription arbiter and the adapter the screens
// use), keeps sync running as the library changes (a run 0.4 seconds after
// the last of a burst of changes, one run at a time, and a periodic run for
// clouds that never announce changes), follows arrivals, the network and the
// sound progress, and answers the application's requests about sound,
// transcripts and the turn-on flow.
//
// Not tied to one thread: its state sits behind one lock that is never held
// across a call into the engine, the sound transfer, the adapter or the
// store, so a request made while a run waits is answered at once. Requests
// that wait for sync (open, the runs, sound, transcripts) block their
// caller: the application calls them off its main thread. Long-running work
// (the delayed run, the watchers) runs on threads of the coordinator's own,
// stopped when sync closes. Callbacks come from any of those threads; the
// owner hops to its main thread itself.
#include "DeviceCapacity/DeviceEligibilityChecking.hpp"
#include "DeviceCapacity/DeviceKind.hpp"
#include "Platform/Preferences/Preferences.hpp"
#include "SyncCoordination/RecordingMarks.hpp"
#include "SyncCoordination/SyncAdapter.hpp"
#include "SyncCoordination/SyncDestination.hpp"
#include "SyncCoordination/SyncLaunch.hpp"
#include "SyncCoordination/SyncParts.hpp"
#include "SyncCoordination/SyncTranscriptionGate.hpp"
#include "TolvaCore/Clock.hpp"
#include "TolvaCore/WallClock.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace tolva::SyncCoordination {

enum class SyncAvailability { unavailableInThisBuild, available };

// How the turn-on flow of the sync screens ended.
enum class TurnOnOutcome { startedLibrary, joinedLibrary, notNow, withoutSync };

class SyncCoordinator : public std::enable_shared_from_this<SyncCoordinator> {
 public:
  // The sound transfer of an open library, made over its store, engine and
  // backend; `fileURL` answers where a part's file lies here.
  using SoundMaker = std::function<std::shared_ptr<SyncSound>(
      std::shared_ptr<Records::RecordsStore> store, std::shared_ptr<TolvaSync::SyncEngine> engine,
      const SyncBackend& backend, std::function<std::filesystem::path(const TolvaCore::Uuid&, const std::string&)> fileURL,
      std::shared_ptr<const TolvaCore::WallClock> clock)>;

  struct Setup {
    std::shared_ptr<const DeviceCapacity::DeviceEligibilityChecking> eligibility;
    DeviceCapacity::DeviceKind deviceKind = DeviceCapacity::DeviceKind::mac;
    std::function<std::string()> deviceName;
    SyncLaunch launch;
    std::shared_ptr<Platform::Preferences> defaults;
    std::optional<std::string> profile;  // scopes the preference keys
    SyncPlatform platform;
    SoundMaker makeSound;
    // Measures the debounce and the periodic run; keeps counting through sleep.
    std::shared_ptr<const TolvaCore::Clock> clock;
    std::shared_ptr<const TolvaCore::WallClock> wallClock;
  };

  // What an observer is told changed; each only when its value differs.
  enum class Change { availability, status, marks, assessment, transcribesArrivals, mentionsPatientFiles };

  static constexpr std::chrono::milliseconds debounce{400};

  static std::shared_ptr<SyncCoordinator> make(Setup setup);
  // Stops every thread of the coordinator; waits for them.
  ~SyncCoordinator();

  // --- the owner's callbacks (set before opening) ---------------------------

  void setOnLibraryChanged(std::function<void()> callback);
  void setOnJobsWaiting(std::function<void()> callback);
  void setOpenDestination(std::function<void(const SyncDestination&)> callback);
  void setOnChange(std::function<void(Change)> callback);

  // --- lifecycle ------------------------------------------------------------

  // Closes, then builds sync for the library when its device id reads and the
  // launch settings choose a backend; otherwise sync stays closed.
  void open(const OpenedLibrary& library);
  // The first call after opening starts the engine; later ones retry held
  // records. Then a cloud copy left behind is deleted, this device's entry
  // refreshed and one run made.
  void libraryUnlocked();
  void libraryLocked();
  // Drops the parts and the adapter (its subscribers' streams end), stops the
  // watchers and the pending run; nothing in the cloud changes.
  void close();

  // --- state ------------------------------------------------------------------

  SyncAvailability availability() const;
  bool isAvailable() const { return availability() == SyncAvailability::available; }
  // The adapter's latest status; SyncStatus::off() while closed.
  SyncUI::SyncStatus status() const;
  bool canOfferSync() const;
  bool needsLibraryKey() const;
  // The adapter as the screens' sync service; none while closed.
  std::shared_ptr<SyncUI::SyncProviding> service() const;
  std::shared_ptr<SyncAdapter> adapter() const;
  RecordingMarks marks() const;
  std::optional<SyncUI::SyncRecordingMark> mark(const TolvaCore::Uuid& recording) const;
  std::optional<DeviceCapacity::DeviceAssessment> assessment() const;
  bool transcribesArrivals() const;
  bool mentionsPatientFiles() const;
  void setMentionsPatientFiles(bool mentions);
  bool isUnlocked() const;
  bool isSyncing() const;
  // The gate the job center holds; it sees the open library's store.
  std::shared_ptr<SyncTranscriptionGate> gate() const { return gate_; }

  // --- requests ---------------------------------------------------------------

  // After a local change: unless closed or a delayed run is pending, runs
  // once 0.4 seconds later. Returns at once.
  void scheduleSync();
  // One run: this device's entry, fetch and send, a sound transfer round,
  // send again, claim arrivals, then the status and the resume points. A
  // request during a run returns at once and makes the run pass once more.
  void syncNow();
  // Makes the recording's sound playable here, fetching what is only in the cloud.
  SoundForPlayback prepareSound(const TolvaCore::Uuid& recording);
  TranscriptWait transcriptWait(const TolvaCore::Uuid& recording);
  // None when nothing was done (closed, or a device that only reads and records).
  std::optional<SoundForPlayback> transcribeHere(const TolvaCore::Uuid& recording);
  // Started or joined: one run. Not now, none, or without sync: forgets a
  // begun library and cancels pairing; without sync also turns a running
  // sync off, keeping the cloud copy.
  void finishTurnOn(std::optional<TurnOnOutcome> outcome);
  void setTranscribesArrivals(bool transcribes);

  // --- what runs keep current ------------------------------------------------

  void refreshThisDevice();
  void checkResumePoints();
  void updateMarks();

 private:
  explicit SyncCoordinator(Setup setup);

  struct Callbacks {
    std::function<void()> libraryChanged;
    std::function<void()> jobsWaiting;
    std::function<void(const SyncDestination&)> open;
    std::function<void(Change)> changed;
  };

  void buildParts(const OpenedLibrary& library, SyncBackend backend);
  void startWatchers(const SyncParts& parts, const std::shared_ptr<SyncAdapter>& adapter);
  // Starts the delayed run unless one is pending; called with the lock held.
  void startDelayedRun();
  void notify(Change change);
  std::optional<SyncParts> openParts() const;
  Callbacks callbacks() const;
  // A status from `from`; dropped when that adapter is no longer the open one.
  void statusArrived(const SyncAdapter* from, SyncUI::SyncStatus status);

  const Setup setup_;
  const std::shared_ptr<SyncTranscriptionGate::Library> library_ = std::make_shared<SyncTranscriptionGate::Library>();
  const std::shared_ptr<SyncTranscriptionGate> gate_;

  mutable std::mutex lock_;
  Callbacks callbacks_;
  SyncAvailability availability_ = SyncAvailability::unavailableInThisBuild;
  std::optional<SyncParts> parts_;
  std::shared_ptr<SyncAdapter> adapter_;
  std::optional<SyncUI::SyncStatus> status_;
  RecordingMarks marks_;
  std::optional<DeviceCapacity::DeviceAssessment> assessment_;
  bool transcribesArrivals_ = false;
  bool mentionsPatientFiles_ = false;
  bool isUnlocked_ = false;
  bool isStarted_ = false;
  bool isSyncing_ = false;
  bool syncsAgain_ = false;
  bool pendingChange_ = false;
  std::set<TolvaCore::Uuid> fetching_;
  SoundTransfer::SoundProgress latestProgress_;
  std::set<TolvaCore::Uuid> knownJobs_;
  std::stop_source pendingStop_;      // of the delayed run
  std::vector<std::jthread> watchers_;
  std::vector<std::jthread> retired_;  // stopped, joined at destruction
};

}  // namespace tolva::SyncCoordination
