#include "ServerCloud/ServerCloudDatabase.hpp"

#include "ServerCloud/ServerCloudError.hpp"
#include "ServerCloud/ServerConnection.hpp"
#include "ServerCloud/ServerZone.hpp"
#include "TolvaCore/Json.hpp"

namespace tolva::ServerCloud {

using TolvaSync::CloudAccountChange;
using TolvaSync::CloudBookkeeping;
using TolvaSync::CloudEvent;

ServerCloudDatabase::ServerCloudDatabase(Connector connect, TolvaCore::Uuid id)
    : connect_(std::move(connect)), id_(id) {}

ServerCloudDatabase::ServerCloudDatabase(ServerAccount account,
                                         std::shared_ptr<PlatformSecureStore::SecureStore> secrets,
                                         TolvaCore::Uuid id)
    : ServerCloudDatabase([account = std::move(account), secrets] { return ServerConnection::open(account, *secrets); },
                          id) {}

ServerCloudDatabase::~ServerCloudDatabase() = default;

template <class Body>
auto ServerCloudDatabase::onZone(Body&& body) {
  std::lock_guard lock(sessionLock_);
  if (!session_ || !session_->isOpen()) {
    session_ = connect_();
    role_ = session_->run("SELECT current_user::text").text(0, 0);
  }
  try {
    ServerZone zone{*session_, role_};
    return body(zone);
  } catch (const ServerCloudError&) {
    if (!session_->isOpen()) session_.reset();
    throw;
  }
}

std::shared_ptr<TolvaSync::CloudDatabaseDelegate> ServerCloudDatabase::delegate() const {
  std::lock_guard lock(lock_);
  return running_.delegate.lock();
}

void ServerCloudDatabase::publishBookkeeping() {
  CloudBookkeeping bookkeeping;
  {
    std::lock_guard lock(lock_);
    bookkeeping = running_.bookkeeping;
  }
  if (const auto target = delegate()) target->handle({CloudEvent::StateChanged{bookkeeping.encode()}});
}

void ServerCloudDatabase::start(std::weak_ptr<TolvaSync::CloudDatabaseDelegate> delegate,
                                std::optional<Bytes> state) {
  const auto saved = state ? CloudBookkeeping::decode(*state) : std::nullopt;
  const auto [account, generation] =
      onZone([](ServerZone& zone) { return std::pair(zone.owner, zone.state().generation); });
  CloudBookkeeping bookkeeping;
  {
    std::lock_guard lock(lock_);
    running_.delegate = std::move(delegate);
    // A fresh start does not report deletions made before it.
    running_.bookkeeping = saved ? *saved : CloudBookkeeping{0, generation, std::nullopt};
    bookkeeping = running_.bookkeeping;
  }
  if (bookkeeping.account != account) {
    const auto change =
        bookkeeping.account ? CloudAccountChange::switched(account) : CloudAccountChange::signedIn(account);
    if (const auto target = this->delegate()) target->handle({CloudEvent::AccountChanged{change}});
  }
  {
    std::lock_guard lock(lock_);
    running_.bookkeeping.account = account;
  }
  publishBookkeeping();
}

void ServerCloudDatabase::stop() {
  std::lock_guard lock(lock_);
  running_ = Running{};
}

void ServerCloudDatabase::setHasPendingChanges(bool pending) {
  std::lock_guard lock(lock_);
  running_.waiting = pending;
}

void ServerCloudDatabase::fetchChanges() {
  if (!delegate()) return;
  CloudBookkeeping copy;
  {
    std::lock_guard lock(lock_);
    copy = running_.bookkeeping;
  }
  const auto zoneState = onZone([](ServerZone& zone) { return zone.state(); });
  if (zoneState.generation != copy.generation) {
    copy.position = 0;
    copy.generation = zoneState.generation;
    {
      std::lock_guard lock(lock_);
      running_.bookkeeping.position = 0;
      running_.bookkeeping.generation = zoneState.generation;
    }
    // Several deletions since the last fetch come as one, with the latest
    // reason; this database's own deletion is no news to it.
    if (zoneState.deletion && zoneState.deletion->author != id_) {
      if (const auto target = delegate()) target->handle({CloudEvent::ZoneDeleted{zoneState.deletion->reason}});
    }
  }
  for (bool more = true; more;) {
    const auto page = onZone([&](ServerZone& zone) {
      return zone.connection.transaction([&] {
        zone.connection.run("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
        return zone.changesSince(copy.position, id_, changesPerPage);
      });
    });
    if (!page.changed.empty() || !page.deleted.empty()) {
      if (const auto target = delegate()) target->handle({CloudEvent::Fetched{page.changed, page.deleted}});
    }
    copy.position = page.position;
    {
      std::lock_guard lock(lock_);
      running_.bookkeeping.position = page.position;
    }
    publishBookkeeping();
    more = page.more;
  }
}

void ServerCloudDatabase::sendChanges() {
  for (;;) {
    const auto target = delegate();
    if (!target) return;
    {
      std::lock_guard lock(lock_);
      running_.waiting = false;
    }
    const auto batch = target->nextBatch();
    if (batch.isEmpty()) return;
    auto outcome = onZone([&](ServerZone& zone) {
      return zone.connection.transaction([&] { return zone.apply(batch.saves, batch.deletes, id_); });
    });
    const bool storedNothing = outcome.saved.empty() && outcome.deleted.empty();
    target->handle({CloudEvent::Sent{std::move(outcome.saved), std::move(outcome.deleted),
                                     std::move(outcome.failures)}});
    publishBookkeeping();
    // A batch refused whole is not asked for again in a loop.
    if (storedNothing) return;
  }
}

bool ServerCloudDatabase::zoneExists() {
  return onZone([](ServerZone& zone) { return zone.holdsRecords(); });
}

std::optional<TolvaSync::CloudLibraryListing> ServerCloudDatabase::readListing() {
  return onZone([](ServerZone& zone) {
    return zone.connection.transaction([&] {
      zone.connection.run("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
      return zone.listing();
    });
  });
}

void ServerCloudDatabase::deleteLibrary() {
  const auto generation = onZone([&](ServerZone& zone) {
    zone.connection.transaction([&] { ServerZone::deleteZone(zone.connection, zone.owner, "deleted", id_); });
    return zone.state().generation;
  });
  {
    std::lock_guard lock(lock_);
    running_.bookkeeping.position = 0;
    running_.bookkeeping.generation = generation;
  }
  publishBookkeeping();
}

std::optional<Bytes> ServerCloudDatabase::readKeyCheck() {
  return onZone([](ServerZone& zone) { return zone.keyCheck(); });
}

void ServerCloudDatabase::writeKeyCheck(const Bytes& payload) {
  onZone([&](ServerZone& zone) { zone.writeKeyCheck(payload); });
}

}  // namespace tolva::ServerCloud
