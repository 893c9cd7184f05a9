#pragma once
// The sync engine's record cloud on a PostgreSQL server: the library zone of
// one account (a database role) in the server's tables. Its id is the author
// of every change it makes, and it never reads its own changes back, so
// several devices of one account share the zone. Its saved state is the
// position in the zone's change log (the server change token), the zone's
// generation and the account it was taken under. The server only ever sees
// sealed payloads and opaque record names.
//
// It never polls: it fetches and sends when asked. Failures of the server or
// the network throw ServerCloudError from the requests that reach it; a lost
// session is opened again at the next request.
//
// Safe from any thread. Requests on the one session take turns; the running
// state sits behind a lock never held while the delegate is called.
#include "ServerCloud/ServerAccount.hpp"
#include "TolvaSync/CloudBookkeeping.hpp"
#include "TolvaSync/CloudDatabase.hpp"
#include "TolvaCore/Uuid.hpp"

#include <functional>
#include <memory>
#include <mutex>

namespace tolva::PlatformSecureStore {
class SecureStore;
}

namespace tolva::ServerCloud {

using Records::Bytes;
class ServerConnection;
struct ServerZone;

class ServerCloudDatabase final : public TolvaSync::CloudDatabase {
 public:
  // Opens sessions with `connect` when a request needs one.
  using Connector = std::function<std::unique_ptr<ServerConnection>()>;
  ServerCloudDatabase(Connector connect, TolvaCore::Uuid id);
  // Sessions as the account's role, with its password from `secrets`.
  ServerCloudDatabase(ServerAccount account, std::shared_ptr<PlatformSecureStore::SecureStore> secrets,
                      TolvaCore::Uuid id);
  ~ServerCloudDatabase() override;

  void start(std::weak_ptr<TolvaSync::CloudDatabaseDelegate> delegate, std::optional<Bytes> state) override;
  void stop() override;
  void setHasPendingChanges(bool pending) override;
  void sendChanges() override;
  void fetchChanges() override;
  bool zoneExists() override;
  std::optional<TolvaSync::CloudLibraryListing> readListing() override;
  void deleteLibrary() override;
  std::optional<Bytes> readKeyCheck() override;
  void writeKeyCheck(const Bytes& payload) override;

  const TolvaCore::Uuid& id() const { return id_; }
  // The most changes one fetch reads before it reports and stores its token.
  static constexpr std::int64_t changesPerPage = 1000;

 private:
  struct Running {
    std::weak_ptr<TolvaSync::CloudDatabaseDelegate> delegate;
    TolvaSync::CloudBookkeeping bookkeeping;
    bool waiting = false;
  };

  std::shared_ptr<TolvaSync::CloudDatabaseDelegate> delegate() const;
  void publishBookkeeping();
  // Runs `body` on the account's zone over the session, opening one when
  // needed; a failed request drops a session that is no longer usable.
  template <class Body>
  auto onZone(Body&& body);

  const Connector connect_;
  const TolvaCore::Uuid id_;
  std::mutex sessionLock_;
  std::unique_ptr<ServerConnection> session_;
  std::string role_;
  mutable std::mutex lock_;
  Running running_;
};

}  // namespace tolva::ServerCloud
