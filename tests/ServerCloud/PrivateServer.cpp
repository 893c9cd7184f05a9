#include "PrivateServer.hpp"

#include "ServerCloud/ServerSchema.hpp"
#include "TolvaCore/Hex.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "TolvaCore/SecureRandom.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace tolva::ServerCloud::Testing {
namespace {

const std::filesystem::path programs = "/usr/lib/postgresql/15/bin";
constexpr uid_t nobody = 65534;

bool runningAsRoot() { return ::geteuid() == 0; }

// Runs a program (as nobody when we are root), its output to `log`; answers
// whether it exited with status 0.
bool run(std::vector<std::string> arguments, const std::filesystem::path& log) {
  if (runningAsRoot())
    arguments.insert(arguments.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                         "--reset-env", "--"});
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
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string randomHex() { return TolvaCore::lowerHex(TolvaCore::secureRandomBytes(16)); }

// Stops the shared cluster when the test binary ends.
struct StopAtExit : ::testing::Environment {
  std::unique_ptr<PrivateServer> server;
  void TearDown() override { server.reset(); }
};
StopAtExit* const stopAtExit =
    static_cast<StopAtExit*>(::testing::AddGlobalTestEnvironment(new StopAtExit));

}  // namespace

PrivateServer* PrivateServer::shared() {
  static bool tried = false;
  if (!tried) {
    tried = true;
    if (!std::filesystem::exists(programs / "initdb") || !std::filesystem::exists(programs / "pg_ctl"))
      return nullptr;
    std::string pattern = (std::filesystem::temp_directory_path() / "tolva-server-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      ADD_FAILURE() << "cannot make the server's folder";
      return nullptr;
    }
    std::unique_ptr<PrivateServer> server(new PrivateServer(pattern));
    if (!server->start()) {
      ADD_FAILURE() << "the private server did not start; see " << server->folder_ / "server.log";
      return nullptr;
    }
    stopAtExit->server = std::move(server);
  }
  return stopAtExit->server.get();
}

PrivateServer::PrivateServer(std::filesystem::path folder)
    : folder_(std::move(folder)), data_(folder_ / "data"), socket_(folder_ / "socket") {}

PrivateServer::~PrivateServer() {
  stop();
  std::error_code ignored;  // a folder left behind in /tmp harms nothing
  std::filesystem::remove_all(folder_, ignored);
}

bool PrivateServer::start() {
  std::filesystem::create_directories(socket_);
  if (runningAsRoot()) {
    for (const auto& path : {folder_, socket_})
      if (::chown(path.c_str(), nobody, nobody) != 0) return false;
  }
  const auto log = folder_ / "server.log";
  if (!run({(programs / "initdb").string(), "-D", data_.string(), "-U", administratorRole, "--auth=trust",
            "--no-sync", "-E", "UTF8", "--locale=C"},
           log))
    return false;
  // The administrator alone logs in without a password; accounts need theirs.
  {
    std::ofstream hba(data_ / "pg_hba.conf", std::ios::trunc);
    hba << "local all " << administratorRole << " trust\n"
        << "local all all scram-sha-256\n";
  }
  if (!run({(programs / "pg_ctl").string(), "start", "-w", "-D", data_.string(), "-l", (folder_ / "postgres.log").string(),
            "-o", "-c listen_addresses='' -c fsync=off -k " + socket_.string() + " -p " + std::to_string(port)},
           log))
    return false;
  // The postmaster's process id is the first line of its pid file.
  std::ifstream pidFile(data_ / "postmaster.pid");
  pidFile >> serverPid_;
  if (serverPid_ <= 0) return false;
  auto postgres = ServerConnection::openLocal(socket_.string(), port, "postgres", administratorRole);
  postgres->run(std::string("CREATE DATABASE ") + database);
  installSchema(*administrator());
  return true;
}

void PrivateServer::stop() {
  if (serverPid_ <= 0) return;
  ::kill(serverPid_, SIGINT);  // fast shutdown
  for (int waited = 0; waited < 300 && ::kill(serverPid_, 0) == 0; ++waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (::kill(serverPid_, 0) == 0) ::kill(serverPid_, SIGKILL);
  serverPid_ = 0;
}

std::unique_ptr<ServerConnection> PrivateServer::administrator() const {
  return ServerConnection::openLocal(socket_.string(), port, database, administratorRole);
}

ServerAccount PrivateServer::newAccount(PlatformSecureStore::SecureStore& secrets) {
  const auto role = "account_" + std::to_string(::getpid()) + "_" + std::to_string(++accounts_);
  const auto password = randomHex();
  auto administrator = this->administrator();
  // Role names and passwords here are the test's own: digits, letters and "_".
  administrator->runScript("CREATE ROLE " + role + " LOGIN PASSWORD '" + password + "'");
  admitAccount(*administrator, role);
  ServerAccount account{socket_.string(), port, database, role, std::nullopt};
  const std::vector<std::uint8_t> bytes(password.begin(), password.end());
  secrets.add(account.passwordItem(), {}, bytes);
  return account;
}

}  // namespace tolva::ServerCloud::Testing
