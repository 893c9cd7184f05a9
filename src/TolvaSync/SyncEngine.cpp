#include "TolvaSync/SyncEngine.hpp"

#include "Vault/KeyDerivation.hpp"

namespace tolva::TolvaSync {

namespace {
// Mixed into every account fingerprint; another label would make every stored
// fingerprint look like a different account.
constexpr std::string_view accountLabel = "Tolva.Sync.account.v1|";
}  // namespace

std::shared_ptr<SyncEngine> SyncEngine::make(std::shared_ptr<Records::RecordsStore> store,
                                             std::shared_ptr<Vault::LibraryKeyStore> keys,
                                             std::shared_ptr<CloudDatabase> database,
                                             std::shared_ptr<const TolvaCore::WallClock> clock,
                                             RemoveFiles removeFiles) {
  return std::shared_ptr<SyncEngine>(
      new SyncEngine(std::move(store), std::move(keys), std::move(database), std::move(clock), std::move(removeFiles)));
}

SyncEngine::SyncEngine(std::shared_ptr<Records::RecordsStore> store, std::shared_ptr<Vault::LibraryKeyStore> keys,
                       std::shared_ptr<CloudDatabase> database, std::shared_ptr<const TolvaCore::WallClock> clock,
                       RemoveFiles removeFiles)
    : store_(std::move(store)),
      keys_(std::move(keys)),
      database_(std::move(database)),
      clock_(std::move(clock)),
      removeFiles_(std::move(removeFiles)) {}

SyncEngine::~SyncEngine() { executor_.shutdown(); }

Records::Bytes SyncEngine::fingerprint(std::string_view account) {
  std::string text(accountLabel);
  text += account;
  const auto digest = Vault::sha256(Vault::textBytes(text));
  return Records::Bytes(digest.begin(), digest.end());
}

Records::LibraryKeyProvider SyncEngine::keyReader() {
  return [keys = keys_] { return keys->readLibraryKey(); };
}

// --- state and observers -------------------------------------------------------

SyncState SyncEngine::state() {
  return run([this] { return machine_.state; });
}

std::optional<SyncProblem> SyncEngine::problem() {
  return run([this] { return problem_; });
}

std::vector<TwoDeviceChange> SyncEngine::twoDeviceChanges() {
  return run([this] { return twoDeviceChanges_; });
}

std::optional<TolvaCore::Date> SyncEngine::lastSyncDate() {
  return run([this] { return lastSyncDate_; });
}

template <class T>
SyncStream<T> SyncEngine::observe(std::map<TolvaCore::Uuid, std::shared_ptr<TolvaCore::EventQueue<T>>>& sinks,
                                  TolvaCore::BufferingPolicy policy, std::optional<T> first) {
  auto queue = std::make_shared<TolvaCore::EventQueue<T>>(policy);
  if (first) queue->yield(std::move(*first));
  const auto id = TolvaCore::Uuid::random();
  sinks[id] = queue;
  auto onEnd = [weak = weak_from_this(), id] {
    const auto engine = weak.lock();
    if (!engine) return;
    try {
      engine->executor_.submit([weak, id] {
        if (const auto alive = weak.lock()) alive->removeObserver(id);
      });
    } catch (const TolvaCore::ExecutorShutDown&) {
      // The engine is closing; its observers go with it.
    }
  };
  return SyncStream<T>(std::move(queue), std::move(onEnd));
}

SyncStream<SyncState> SyncEngine::states() {
  return run([this] { return observe(observers_, TolvaCore::BufferingPolicy::unbounded(), std::optional(machine_.state)); });
}

SyncStream<std::optional<SyncProblem>> SyncEngine::problems() {
  return run([this] {
    return observe(problemObservers_, TolvaCore::BufferingPolicy::unbounded(),
                   std::optional<std::optional<SyncProblem>>(problem_));
  });
}

SyncStream<std::vector<TwoDeviceChange>> SyncEngine::twoDeviceChangeUpdates() {
  return run([this] {
    return observe(twoDeviceObservers_, TolvaCore::BufferingPolicy::unbounded(), std::optional(twoDeviceChanges_));
  });
}

SyncStream<Arrival> SyncEngine::arrivals() {
  return run([this] { return observe(arrivalObservers_, TolvaCore::BufferingPolicy::newest(1), std::optional<Arrival>()); });
}

void SyncEngine::removeObserver(const TolvaCore::Uuid& id) {
  observers_.erase(id);
  problemObservers_.erase(id);
  twoDeviceObservers_.erase(id);
  arrivalObservers_.erase(id);
}

// --- choices ---------------------------------------------------------------------

void SyncEngine::keepLibraryWithoutSync() {
  run([this] { handleSignal(SyncSignal::plain(SyncSignal::Kind::choseToKeepWithoutSync)); });
}

void SyncEngine::moveLibraryToNewAccount() {
  run([this] { handleSignal(SyncSignal::plain(SyncSignal::Kind::choseToMoveLibrary)); });
}

void SyncEngine::soundStorage(bool isFull) {
  run([this, isFull] {
    if (isFull == soundStorageIsFull_) return;
    soundStorageIsFull_ = isFull;
    publishProblem();
  });
}

// --- the core loop ----------------------------------------------------------------

void SyncEngine::handleSignal(const SyncSignal& signal) {
  const auto before = machine_.state;
  const auto actions = machine_.handle(signal);
  if (machine_.state != before)
    for (const auto& [id, sink] : observers_) sink->yield(machine_.state);
  for (const auto action : actions) perform(action);
  if (machine_.state == SyncState::off) {
    soundStorageIsFull_ = false;
    publishTwoDeviceChanges({});
  }
  publishProblem();
}

void SyncEngine::perform(SyncAction action) {
  // A store failure ends the action and nothing more: the actions after a
  // state change never fail, and the store's queues carry every retry.
  switch (action) {
    case SyncAction::rememberAccount:
      try {
        store_->saveAccountFingerprint(reportedAccount_);
      } catch (const std::exception&) {
      }
      return;
    case SyncAction::resume:
      database_->setHasPendingChanges(true);
      return;
    case SyncAction::uploadEverything:
      keyCheckStored_ = false;
      try {
        store_->forgetCloudState(now());
      } catch (const std::exception&) {
      }
      return;
    case SyncAction::restartDatabase:
      database_->start(weak_from_this(), std::nullopt);
      database_->setHasPendingChanges(true);
      return;
    case SyncAction::turnOffKeepingLocal:
      try {
        store_->resetSync();
      } catch (const std::exception&) {
      }
      database_->stop();
      return;
    case SyncAction::eraseSyncedCopies:
      try {
        const auto files = store_->deleteAllFolders();
        removeFiles_(files);
      } catch (const std::exception&) {
      }
      database_->stop();
      return;
    case SyncAction::watchForKeyRemoval:
      try {
        store_->setZoneDeleted(now());
      } catch (const std::exception&) {
      }
      return;
    case SyncAction::retryHeld:
      apply({}, {});
      return;
  }
}

void SyncEngine::publishProblem() {
  const auto storageFull = [this] {
    try {
      return SyncProblem::storageFull(store_->recordingsOnThisDeviceOnly());
    } catch (const std::exception&) {
      // The count of the problem shown stays when it cannot be read afresh.
      if (problem_ && problem_->kind == SyncProblem::Kind::storageFull) return *problem_;
      return SyncProblem::storageFull(0);
    }
  };
  std::optional<SyncProblem> next;
  switch (machine_.state) {
    case SyncState::off:
    case SyncState::unavailable:
      break;
    case SyncState::active:
      if (soundStorageIsFull_) next = storageFull();
      break;
    case SyncState::storageFull:
      next = storageFull();
      break;
    case SyncState::signedOut:
      next = SyncProblem::plain(SyncProblem::Kind::signedOut);
      break;
    case SyncState::differentAccount:
      next = SyncProblem::plain(SyncProblem::Kind::differentAccount);
      break;
    case SyncState::keyMissing:
      next = SyncProblem::plain(SyncProblem::Kind::libraryKeyMissing);
      break;
  }
  if (next == problem_) return;
  problem_ = next;
  for (const auto& [id, sink] : problemObservers_) sink->yield(problem_);
}

}  // namespace tolva::TolvaSync
