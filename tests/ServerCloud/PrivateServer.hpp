#pragma once
// A private PostgreSQL cluster for the tests of this binary: made with
// initdb and started with pg_ctl in a temporary folder, listening only on a
// Unix socket there, run as an unprivileged user (as "nobody" when the tests
// run as root). Started on first use, stopped by its process id when the
// test binary ends. Its administrator logs in over the socket without a
// password; every other role needs its password.
#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "ServerCloud/ServerAccount.hpp"
#include "ServerCloud/ServerConnection.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace tolva::ServerCloud::Testing {

class PrivateServer {
 public:
  // The running cluster, or null when the server programs are missing.
  // Fails the test when they are present but the cluster does not start.
  static PrivateServer* shared();

  ~PrivateServer();

  // A session of the administrator in the tolva database.
  std::unique_ptr<ServerConnection> administrator() const;
  // A new login role admitted as an account, with a random password kept in
  // `secrets`; answers the account.
  ServerAccount newAccount(PlatformSecureStore::SecureStore& secrets);

  const std::filesystem::path& socketFolder() const { return socket_; }
  static constexpr std::uint16_t port = 5432;
  static constexpr const char* database = "tolva";
  static constexpr const char* administratorRole = "tolva_admin";

 private:
  explicit PrivateServer(std::filesystem::path folder);
  bool start();
  void stop();

  std::filesystem::path folder_;
  std::filesystem::path data_;
  std::filesystem::path socket_;
  pid_t serverPid_ = 0;
  int accounts_ = 0;
};

// A secret store of the test process for account passwords.
struct TestSecrets {
  PlatformSecureStore::ScriptedAuthentication authentication;
  std::shared_ptr<PlatformSecureStore::InMemorySecureStore> store =
      std::make_shared<PlatformSecureStore::InMemorySecureStore>(authentication);
};

}  // namespace tolva::ServerCloud::Testing
