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
    std::function<void(SyncCoordination::SyncCoordinator::Change)> changed;
  };

  explicit SyncCoordinatorBridge(std::shared_ptr<SyncCoordination::SyncCoordinator> coordinator);
  ~SyncCoordinatorBridge() override;

  // Replaces the handlers; an empty one drops what it would hear.
  void setHandlers(Handlers handlers);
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
  QObject mainThread_;
  const std::shared_ptr<Relay> relay_ = std::make_shared<Relay>();
  ScreenRuntime::EngineCalls lifecycle_{1};
  ScreenRuntime::EngineCalls requests_{3};
};

}  // namespace tolva::AppModel
