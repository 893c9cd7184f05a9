#include "AppModel/SyncCoordinatorBridge.hpp"

#include "AppModel/AppEnvironment.hpp"

namespace tolva::AppModel {

using SyncCoordination::SyncCoordinator;
using SyncCoordination::SyncDestination;

template <class Call>
void SyncCoordinatorBridge::Relay::post(Call call) {
  // Held while posting, so the target cannot go in between.
  std::lock_guard guard(lock);
  if (!target) return;
  QMetaObject::invokeMethod(
      target,
      [this, call = std::move(call)] {
        Handlers current;
        {
          std::lock_guard inner(lock);
          current = handlers;
        }
        call(current);
      },
      Qt::QueuedConnection);
}

SyncCoordinatorBridge::SyncCoordinatorBridge(std::shared_ptr<SyncCoordinator> coordinator)
    : coordinator_(std::move(coordinator)) {
  relay_->target = &mainThread_;
  // The relay, not the bridge, is captured: a callback may still come from
  // the coordinator's threads while the bridge is being destroyed.
  coordinator_->setOnLibraryChanged([relay = relay_] {
    relay->post([](const Handlers& handlers) {
      if (handlers.libraryChanged) handlers.libraryChanged();
    });
  });
  coordinator_->setOnJobsWaiting([relay = relay_] {
    relay->post([](const Handlers& handlers) {
      if (handlers.jobsWaiting) handlers.jobsWaiting();
    });
  });
  coordinator_->setOpenDestination([relay = relay_](const SyncDestination& destination) {
    relay->post([destination](const Handlers& handlers) {
      if (handlers.open) handlers.open(destination);
    });
  });
  coordinator_->setOnChange([relay = relay_](SyncCoordinator::Change change) {
    relay->post([change](const Handlers& handlers) {
      if (handlers.changed) handlers.changed(change);
    });
  });
}

SyncCoordinatorBridge::~SyncCoordinatorBridge() {
  coordinator_->setOnLibraryChanged({});
  coordinator_->setOnJobsWaiting({});
  coordinator_->setOpenDestination({});
  coordinator_->setOnChange({});
  std::lock_guard guard(relay_->lock);
  relay_->target = nullptr;
}

void SyncCoordinatorBridge::setHandlers(Handlers handlers) {
  std::lock_guard guard(relay_->lock);
  relay_->handlers = std::move(handlers);
}

void SyncCoordinatorBridge::open(const AppEnvironment& environment, SettingsUI::BiometryKind,
                                 std::function<void()> done) {
  SyncCoordination::OpenedLibrary library{environment.paths, environment.vault, environment.records,
                                          std::make_shared<AppServices::AudioStore>(environment.audio)};
  lifecycle_.run(
      &mainThread_, {},
      [coordinator = coordinator_, library = std::move(library)](TolvaCore::StopToken) { coordinator->open(library); },
      // Sync that cannot open leaves the library working without it.
      [done = std::move(done)](ScreenRuntime::Outcome<void>) { done(); });
}

void SyncCoordinatorBridge::libraryUnlocked(std::function<void()> done) {
  lifecycle_.run(
      &mainThread_, {}, [coordinator = coordinator_](TolvaCore::StopToken) { coordinator->libraryUnlocked(); },
      [done = std::move(done)](ScreenRuntime::Outcome<void>) { done(); });
}

void SyncCoordinatorBridge::libraryLocked() {
  lifecycle_.run(
      &mainThread_, {}, [coordinator = coordinator_](TolvaCore::StopToken) { coordinator->libraryLocked(); },
      [](ScreenRuntime::Outcome<void>) {});
}

void SyncCoordinatorBridge::scheduleSync() { coordinator_->scheduleSync(); }

void SyncCoordinatorBridge::syncNow() {
  requests_.run(
      &mainThread_, {}, [coordinator = coordinator_](TolvaCore::StopToken) { coordinator->syncNow(); },
      [](ScreenRuntime::Outcome<void>) {});
}

void SyncCoordinatorBridge::prepareSound(const TolvaCore::Uuid& recording, std::function<void(bool)> answer) {
  requests_.run(
      &mainThread_, {},
      [coordinator = coordinator_, recording](TolvaCore::StopToken) { return coordinator->prepareSound(recording); },
      [answer = std::move(answer)](ScreenRuntime::Outcome<SyncCoordination::SoundForPlayback> outcome) {
        answer(outcome.succeeded() && outcome.value() == SyncCoordination::SoundForPlayback::ready);
      });
}

void SyncCoordinatorBridge::transcribeHere(const TolvaCore::Uuid& recording, std::function<void()> done) {
  requests_.run(
      &mainThread_, {},
      [coordinator = coordinator_, recording](TolvaCore::StopToken) { coordinator->transcribeHere(recording); },
      [done = std::move(done)](ScreenRuntime::Outcome<void>) { done(); });
}

void SyncCoordinatorBridge::setMentionsPatientFiles(bool mentions) { coordinator_->setMentionsPatientFiles(mentions); }

bool SyncCoordinatorBridge::isAvailable() const { return coordinator_->isAvailable(); }

bool SyncCoordinatorBridge::offersTurnOn() const { return coordinator_->canOfferSync(); }

}  // namespace tolva::AppModel
