#include "TolvaSync/InMemoryCloudDatabase.hpp"

#include "TolvaCore/Json.hpp"

namespace tolva::TolvaSync {

InMemoryCloudDatabase::InMemoryCloudDatabase(std::shared_ptr<InMemoryCloud> cloud, TolvaCore::Uuid id)
    : cloud_(std::move(cloud)), id_(id) {}

std::shared_ptr<CloudDatabaseDelegate> InMemoryCloudDatabase::delegate() const {
  std::lock_guard lock(lock_);
  return running_.delegate.lock();
}

void InMemoryCloudDatabase::publishBookkeeping() {
  CloudBookkeeping bookkeeping;
  {
    std::lock_guard lock(lock_);
    bookkeeping = running_.bookkeeping;
  }
  if (const auto target = delegate()) target->handle({CloudEvent::StateChanged{bookkeeping.encode()}});
}

void InMemoryCloudDatabase::start(std::weak_ptr<CloudDatabaseDelegate> delegate, std::optional<Bytes> state) {
  const auto saved = state ? CloudBookkeeping::decode(*state) : std::nullopt;
  const auto [account, generation] =
      cloud_->read([](const InMemoryCloud::State& cloud) { return std::pair(cloud.account, cloud.generation); });
  CloudBookkeeping bookkeeping;
  {
    std::lock_guard lock(lock_);
    running_.delegate = std::move(delegate);
    // A fresh start does not report deletions made before it.
    running_.bookkeeping = saved ? *saved : CloudBookkeeping{0, generation, std::nullopt};
    bookkeeping = running_.bookkeeping;
  }
  if (bookkeeping.account != account) {
    const auto change = bookkeeping.account ? CloudAccountChange::switched(account)
                                            : CloudAccountChange::signedIn(account);
    if (const auto target = this->delegate()) target->handle({CloudEvent::AccountChanged{change}});
  }
  {
    std::lock_guard lock(lock_);
    running_.bookkeeping.account = account;
  }
  publishBookkeeping();
}

void InMemoryCloudDatabase::stop() {
  std::lock_guard lock(lock_);
  running_ = Running{};
}

void InMemoryCloudDatabase::setHasPendingChanges(bool pending) {
  std::lock_guard lock(lock_);
  running_.waiting = pending;
}

bool InMemoryCloudDatabase::waiting() const {
  std::lock_guard lock(lock_);
  return running_.waiting;
}

std::int64_t InMemoryCloudDatabase::fetches() const {
  std::lock_guard lock(lock_);
  return running_.fetches;
}

void InMemoryCloudDatabase::fetchChanges() {
  if (!delegate()) return;
  CloudBookkeeping copy;
  {
    std::lock_guard lock(lock_);
    ++running_.fetches;
    copy = running_.bookkeeping;
  }
  const auto [deletion, generation] = cloud_->read(
      [](const InMemoryCloud::State& cloud) { return std::pair(cloud.deletion, cloud.generation); });
  if (generation != copy.generation) {
    copy.position = 0;
    copy.generation = generation;
    {
      std::lock_guard lock(lock_);
      running_.bookkeeping.position = 0;
      running_.bookkeeping.generation = generation;
    }
    // Several deletions since the last fetch come as one, with the latest
    // reason; this database's own deletion is no news to it.
    if (deletion && deletion->author != id_) {
      if (const auto target = delegate()) target->handle({CloudEvent::ZoneDeleted{deletion->reason}});
    }
  }
  const auto found =
      cloud_->read([&](const InMemoryCloud::State& cloud) { return cloud.changes(copy.position, id_); });
  if (!found.changed.empty() || !found.deleted.empty()) {
    if (const auto target = delegate()) target->handle({CloudEvent::Fetched{found.changed, found.deleted}});
  }
  {
    std::lock_guard lock(lock_);
    running_.bookkeeping.position = found.position;
  }
  publishBookkeeping();
}

void InMemoryCloudDatabase::sendChanges() {
  for (;;) {
    const auto target = delegate();
    if (!target) return;
    {
      std::lock_guard lock(lock_);
      running_.waiting = false;
    }
    const auto batch = target->nextBatch();
    if (batch.isEmpty()) return;
    auto outcome = cloud_->update(
        [&](InMemoryCloud::State& cloud) { return cloud.apply(batch.saves, batch.deletes, id_); });
    const bool storedNothing = outcome.saved.empty() && outcome.deleted.empty();
    target->handle({CloudEvent::Sent{std::move(outcome.saved), std::move(outcome.deleted),
                                     std::move(outcome.failures)}});
    publishBookkeeping();
    // A batch refused whole is not asked for again in a loop.
    if (storedNothing) return;
  }
}

void InMemoryCloudDatabase::exchange() {
  fetchChanges();
  sendChanges();
}

bool InMemoryCloudDatabase::zoneExists() {
  return cloud_->read([](const InMemoryCloud::State& cloud) { return !cloud.records.empty(); });
}

std::optional<CloudLibraryListing> InMemoryCloudDatabase::readListing() {
  return cloud_->read([](const InMemoryCloud::State& cloud) { return cloud.listing(); });
}

void InMemoryCloudDatabase::deleteLibrary() {
  cloud_->deleteZone(ZoneDeletionReason::deleted, id_);
  const auto generation = cloud_->read([](const InMemoryCloud::State& cloud) { return cloud.generation; });
  {
    std::lock_guard lock(lock_);
    running_.bookkeeping.position = 0;
    running_.bookkeeping.generation = generation;
  }
  publishBookkeeping();
}

std::optional<Bytes> InMemoryCloudDatabase::readKeyCheck() {
  return cloud_->read([](const InMemoryCloud::State& cloud) { return cloud.keyCheck; });
}

void InMemoryCloudDatabase::writeKeyCheck(const Bytes& payload) {
  cloud_->update([&](InMemoryCloud::State& cloud) { cloud.keyCheck = payload; });
}

void InMemoryCloudDatabase::announceAccountChange(const CloudAccountChange& change) {
  if (const auto target = delegate()) target->handle({CloudEvent::AccountChanged{change}});
}

void InMemoryCloudDatabase::announceAvailability(bool available) {
  if (const auto target = delegate()) target->handle({CloudEvent::AvailabilityChanged{available}});
}

}  // namespace tolva::TolvaSync
