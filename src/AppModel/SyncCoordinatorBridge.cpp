#include "AppModel/SyncCoordinatorBridge.hpp"

#include "AppModel/AppEnvironment.hpp"
#include "SyncUI/Quick/SyncModel.hpp"
#include "SyncUI/Quick/SyncTurnOnModel.hpp"
#include "TolvaCore/Calendar.hpp"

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
    : SyncCoordinatorBridge(std::move(coordinator), FlowSettings{}) {}

SyncCoordinatorBridge::SyncCoordinatorBridge(std::shared_ptr<SyncCoordinator> coordinator, FlowSettings flows)
    : coordinator_(std::move(coordinator)), flows_(std::move(flows)) {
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
      if (change == SyncCoordinator::Change::status && handlers.statusChanged) handlers.statusChanged();
      if (change == SyncCoordinator::Change::marks && handlers.marksChanged) handlers.marksChanged();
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

void SyncCoordinatorBridge::setEvents(Events events) {
  std::lock_guard guard(relay_->lock);
  auto& handlers = relay_->handlers;
  handlers.libraryChanged = std::move(events.libraryChanged);
  handlers.jobsWaiting = std::move(events.jobsWaiting);
  handlers.statusChanged = std::move(events.statusChanged);
  handlers.marksChanged = std::move(events.marksChanged);
  handlers.open = [openRecording = std::move(events.openRecording)](const SyncDestination& destination) {
    // The desktop has no pages of the cloud's storage or system settings to open.
    if (destination.kind == SyncDestination::Kind::recording && openRecording) openRecording(destination.recording);
  };
}

void SyncCoordinatorBridge::open(const AppEnvironment& environment, SettingsUI::BiometryKind biometry,
                                 std::function<void()> done) {
  biometry_ = biometry;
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

void SyncCoordinatorBridge::transcriptWait(const TolvaCore::Uuid& recording,
                                           std::function<void(std::optional<TranscriptWaiting>)> answer) {
  requests_.run(
      &mainThread_, {},
      [coordinator = coordinator_, recording](TolvaCore::StopToken) { return coordinator->transcriptWait(recording); },
      [answer = std::move(answer)](ScreenRuntime::Outcome<SyncCoordination::TranscriptWait> outcome) {
        if (!outcome.succeeded() || !outcome.value()) return answer(std::nullopt);
        answer(TranscriptWaiting{outcome.value()->deviceName, outcome.value()->canTranscribeHere});
      });
}

void SyncCoordinatorBridge::close(std::function<void()> done) {
  lifecycle_.run(
      &mainThread_, {}, [coordinator = coordinator_](TolvaCore::StopToken) { coordinator->close(); },
      [done = std::move(done)](ScreenRuntime::Outcome<void>) { done(); });
}

QObject* SyncCoordinatorBridge::makeTurnOnModel(QObject* parent) {
  auto service = coordinator_->service();
  if (!service) return nullptr;
  return new SyncUI::SyncTurnOnModel(std::move(service), flows_.deviceKind, coordinator_->mentionsPatientFiles(),
                                     coordinator_->status().choices, coordinator_->needsLibraryKey(), flows_.locale,
                                     TolvaCore::Calendar::current(), flows_.wallClock->currentDate(), parent);
}

void SyncCoordinatorBridge::finishTurnOn(std::optional<SyncTurnOnOutcome> outcome, std::function<void()> done) {
  using Handed = SyncCoordination::TurnOnOutcome;
  std::optional<Handed> handed;
  if (outcome) {
    switch (*outcome) {
      case SyncTurnOnOutcome::startedLibrary: handed = Handed::startedLibrary; break;
      case SyncTurnOnOutcome::joinedLibrary: handed = Handed::joinedLibrary; break;
      case SyncTurnOnOutcome::notNow: handed = Handed::notNow; break;
      case SyncTurnOnOutcome::withoutSync: handed = Handed::withoutSync; break;
    }
  }
  lifecycle_.run(
      &mainThread_, {}, [coordinator = coordinator_, handed](TolvaCore::StopToken) { coordinator->finishTurnOn(handed); },
      [done = std::move(done)](ScreenRuntime::Outcome<void>) { done(); });
}

QObject* SyncCoordinatorBridge::makeSyncModel(QObject* parent) {
  auto service = coordinator_->service();
  if (!service) return nullptr;
  return new SyncUI::SyncModel(std::move(service), coordinator_->status(), flows_.deviceKind, biometry_,
                               flows_.locale, TolvaCore::Calendar::current(), flows_.wallClock->currentDate(), parent);
}

bool SyncCoordinatorBridge::transcribesArrivals() const { return coordinator_->transcribesArrivals(); }

void SyncCoordinatorBridge::setTranscribesArrivals(bool on) {
  requests_.run(
      &mainThread_, {}, [coordinator = coordinator_, on](TolvaCore::StopToken) { coordinator->setTranscribesArrivals(on); },
      [](ScreenRuntime::Outcome<void>) {});
}

}  // namespace tolva::AppModel
