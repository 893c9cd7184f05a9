#pragma once
// A private PostgreSQL cluster: made with initdb and started with pg_ctl in a
// temporary folder, listening only on a Unix socket there, run as an
// unprivileged user ("nobody" when the caller is root), stopped by its
// process id. Its administrator logs in over the socket without a password;
// every other role needs its password. For tests and benchmarks.
#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "ServerCloud/ServerAccount.hpp"
#include "ServerCloud/ServerConnection.hpp"
#include "ServerCloud/ServerSchema.hpp"
#include "TolvaCore/Hex.hpp"
#include "TolvaCore/SecureRandom.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace tolva::ServerCloud::Testing {

class PrivateServer {
 public:
  static constexpr std::uint16_t port = 5432;
  static constexpr const char* database = "tolva";
  static constexpr const char* administratorRole = "tolva_admin";

  // Whether this machine has the server programs.
  static bool programsPresent() {
    return std::filesystem::exists(programs() / "initdb") && std::filesystem::exists(programs() / "pg_ctl");
  }
  // A running cluster with the schema installed, or null with `failure` told
  // why it did not start.
  static std::unique_ptr<PrivateServer> start(std::string& failure) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolva-server-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      failure = "cannot make the server's folder";
      return nullptr;
    }
    std::unique_ptr<PrivateServer> server(new PrivateServer(pattern));
    if (!server->begin()) {
      failure = "the private server did not start; see " + (server->folder_ / "server.log").string();
      server->keepFolder_ = true;
      return nullptr;
    }
    return server;
  }
  // The cluster this test binary shares, started on first use; null when the
  // server programs are missing. Fails the test when they are present but
  // the cluster does not start.
  static PrivateServer* shared();

  ~PrivateServer() {
    stop();
    std::error_code ignored;  // a folder left behind in /tmp harms nothing
    if (!keepFolder_) std::filesystem::remove_all(folder_, ignored);
  }

  // The folder of the server's Unix socket: the host to log in at.
  const std::filesystem::path& socketFolder() const { return socket_; }
  // A session of the administrator in the tolva database.
  std::unique_ptr<ServerConnection> administrator() const {
    return ServerConnection::openLocal(socket_.string(), port, database, administratorRole);
  }
  // A new login role admitted as an account, with a random password kept in
  // `secrets`; answers the account.
  ServerAccount newAccount(PlatformSecureStore::SecureStore& secrets) {
    const auto role = "account_" + std::to_string(::getpid()) + "_" + std::to_string(++accounts_);
    const auto password = TolvaCore::lowerHex(TolvaCore::secureRandomBytes(16));
    auto session = administrator();
    // The role name and password are made here: digits, letters and "_".
    session->runScript("CREATE ROLE " + role + " LOGIN PASSWORD '" + password + "'");
    admitAccount(*session, role);
    ServerAccount account{socket_.string(), port, database, role, std::nullopt};
    secrets.add(account.passwordItem(), {}, std::vector<std::uint8_t>(password.begin(), password.end()));
    return account;
  }

 private:
  explicit PrivateServer(std::filesystem::path folder)
      : folder_(std::move(folder)), data_(folder_ / "data"), socket_(folder_ / "socket") {}

  static std::filesystem::path programs() { return "/usr/lib/postgresql/15/bin"; }
  static bool runningAsRoot() { return ::geteuid() == 0; }

  // Runs a program (as nobody when we are root), its output to `log`;
  // answers whether it exited with status 0.
  static bool run(std::vector<std::string> arguments, const std::filesystem::path& log) {
    if (runningAsRoot())
      arguments.insert(arguments.begin(),
                       {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--reset-env", "--"});
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      std::vector<char*> argv;
      for (auto& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
      if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  bool begin() {
    std::filesystem::create_directories(socket_);
    if (runningAsRoot()) {
      for (const auto& path : {folder_, socket_})
        if (::chown(path.c_str(), 65534, 65534) != 0) return false;
    }
    const auto log = folder_ / "server.log";
    if (!run({(programs() / "initdb").string(), "-D", data_.string(), "-U", administratorRole, "--auth=trust",
              "--no-sync", "-E", "UTF8", "--locale=C"},
             log))
      return false;
    {
      // The administrator alone logs in without a password; accounts need theirs.
      std::ofstream hba(data_ / "pg_hba.conf", std::ios::trunc);
      hba << "local all " << administratorRole << " trust\n"
          << "local all all scram-sha-256\n";
    }
    if (!run({(programs() / "pg_ctl").string(), "start", "-w", "-D", data_.string(), "-l",
              (folder_ / "postgres.log").string(), "-o",
              "-c listen_addresses='' -c fsync=off -k " + socket_.string() + " -p " + std::to_string(port)},
             log))
      return false;
    // The postmaster's process id is the first line of its pid file.
    std::ifstream pidFile(data_ / "postmaster.pid");
    pidFile >> serverPid_;
    if (serverPid_ <= 0) return false;
    ServerConnection::openLocal(socket_.string(), port, "postgres", administratorRole)
        ->run(std::string("CREATE DATABASE ") + database);
    installSchema(*administrator());
    return true;
  }

  void stop() {
    if (serverPid_ <= 0) return;
    ::kill(serverPid_, SIGINT);  // fast shutdown
    for (int waited = 0; waited < 300 && ::kill(serverPid_, 0) == 0; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (::kill(serverPid_, 0) == 0) ::kill(serverPid_, SIGKILL);
    serverPid_ = 0;
  }

  std::filesystem::path folder_;
  std::filesystem::path data_;
  std::filesystem::path socket_;
  pid_t serverPid_ = 0;
  int accounts_ = 0;
  bool keepFolder_ = false;  // to read the logs of a failed start
};

// A secret store of the test process for account passwords.
struct TestSecrets {
  PlatformSecureStore::ScriptedAuthentication authentication;
  std::shared_ptr<PlatformSecureStore::InMemorySecureStore> store =
      std::make_shared<PlatformSecureStore::InMemorySecureStore>(authentication);
};

}  // namespace tolva::ServerCloud::Testing
