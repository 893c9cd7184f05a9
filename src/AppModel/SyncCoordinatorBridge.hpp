#pragma once
// The application model's sync interface over the sync coordinator. The
// coordinator's requests block their caller, so they run on workers of the
// bridge and answer on the main thread; its callbacks come from its own
// threads and reach the handlers on the main thread. Opening, unlocking and
// locking run one at a time in the order asked; runs and sound requests run
// beside them.
//
// Make, use and destroy it on the main thread. Destroying it waits for the
// requests under way and delivers nothing more; the coordinator stays as it
// is (its owner closes it).
#include "AppModel/SyncCoordinating.hpp"
#include "ScreenRuntime/EngineCalls.hpp"
#include "SyncCoordination/SyncCoordinator.hpp"
#include "TolvaCore/WallClock.hpp"

#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

namespace tolva::AppModel {

class SyncCoordinatorBridge final : public SyncCoordinating {
 public:
  // What the owner hears from sync, on the main thread.
  struct Handlers {
    // Records arrived or changed: the lists are out of date.
    std::function<void()> libraryChanged;
    // Transcription jobs came in for this device.
    std::function<void()> jobsWaiting;
    // An action on the sync status leads to this place.
    std::function<void(const SyncCoordination::SyncDestination&)> open;
    // The status changed, and with it perhaps whether the key is missing.
    std::function<void()> statusChanged;
    std::function<void()> marksChanged;
    std::function<void(SyncCoordination::SyncCoordinator::Change)> changed;
  };

  // What the turn-on flows it makes show: this device's kind, the locale of
  // their dates and the clock they read the date from.
  struct FlowSettings {
    DeviceCapacity::DeviceKind deviceKind = DeviceCapacity::DeviceKind::mac;
    std::string locale = "en_US";
    std::shared_ptr<const TolvaCore::WallClock> wallClock = std::make_shared<TolvaCore::SystemWallClock>();
  };

  explicit SyncCoordinatorBridge(std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator);
  SyncCoordinatorBridge(std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator, FlowSettings flows);
  ~SyncCoordinatorBridge() override;

  // Replaces the handlers; an empty one drops what it would hear.
  void setHandlers(Handlers handlers);
  // The application model's share of the handlers; `changed` stays.
  void setEvents(Events events) override;
  std::shared_ptr<TolvaSync::TranscriptionGate> transcriptionGate() const override { return coordinator_->gate(); }
  const std::shared_ptr<SyncCoordination::SyncCoordinator>& coordinator() const { return coordinator_; }

  void open(const AppEnvironment& environment, SettingsUI::BiometryKind biometry, std::function<void()> done) override;
  void libraryUnlocked(std::function<void()> done) override;
  void libraryLocked() override;
  void scheduleSync() override;
  void syncNow() override;
  // Ready only when the coordinator has the sound here; a failed request
  // answers not ready.
  void prepareSound(const TolvaCore::Uuid& recording, std::function<void(bool ready)> answer) override;
  void transcribeHere(const TolvaCore::Uuid& recording, std::function<void()> done) override;
  void setMentionsPatientFiles(bool mentions) override;
  bool isAvailable() const override;
  bool offersTurnOn() const override;
  // The coordinator's latest status and key need, read without waiting.
  SyncUI::SyncStatus status() const override { return coordinator_->status(); }
  bool needsLibraryKey() const override { return coordinator_->needsLibraryKey(); }
  std::optional<SyncUI::SyncRecordingMark> mark(const TolvaCore::Uuid& recording) const override {
    return coordinator_->mark(recording);
  }
  DeviceCapacity::DeviceKind deviceKind() const override { return flows_.deviceKind; }
  // Not awaited when the request fails.
  void transcriptWait(const TolvaCore::Uuid& recording,
                      std::function<void(std::optional<TranscriptWaiting>)> answer) override;
  void close(std::function<void()> done) override;
  // None while sync is closed.
  QObject* makeTurnOnModel(QObject* parent) override;
  void finishTurnOn(std::optional<SyncTurnOnOutcome> outcome, std::function<void()> done) override;
  QObject* makeSyncModel(QObject* parent) override;
  bool transcribesArrivals() const override;
  void setTranscribesArrivals(bool on) override;

 private:
  // Where the coordinator's threads post to; cut when the bridge goes.
  struct Relay {
    std::mutex lock;
    QObject* target = nullptr;
    Handlers handlers;
    template <class Call>
    void post(Call call);
  };

  const std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator_;
  const FlowSettings flows_;
  // As the application model last opened sync; the status model asks with it.
  SettingsUI::BiometryKind biometry_ = SettingsUI::BiometryKind::none;
  QObject mainThread_;
  const std::shared_ptr<Relay> relay_ = std::make_shared<Relay>();
  ScreenRuntime::EngineCalls lifecycle_{1};
  ScreenRuntime::EngineCalls requests_{3};
};

}  // namespace tolva::AppModel
