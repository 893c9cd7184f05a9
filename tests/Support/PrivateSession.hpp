#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// A login session of the test's own: a fresh temporary root holding a home
// and a runtime folder (0700), the process environment pointed at them, and
// a private session bus without service activation, so nothing is started
// behind our back. Services started in it are stopped by their process ids,
// last first, and the root is removed at the end.
class PrivateSession {
 public:
  // `prefix` names the temporary root, e.g. "tolva-secrets".
  explicit PrivateSession(const std::string& prefix) {
    try {
      start(prefix);
    } catch (...) {
      end();
      throw;
    }
  }
  ~PrivateSession() { end(); }
  PrivateSession(const PrivateSession&) = delete;
  PrivateSession& operator=(const PrivateSession&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path home() const { return root_ / "home"; }
  std::filesystem::path runtime() const { return root_ / "run"; }
  std::string busAddress() const { return "unix:path=" + (runtime() / "bus").string(); }

  // Starts a program in the session, its output discarded and its input
  // taken from `standardInput` when one is given. The caller stops it.
  static pid_t spawn(std::vector<std::string> arguments, int standardInput = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (standardInput >= 0) posix_spawn_file_actions_adddup2(&actions, standardInput, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + arguments[0]);
    return pid;
  }

  // Starts a service that lives as long as the session.
  pid_t startService(std::vector<std::string> arguments, int standardInput = -1) {
    const pid_t pid = spawn(std::move(arguments), standardInput);
    services_.push_back(pid);
    return pid;
  }

  static void stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
  }

  // Waits for a service's socket or file to appear; throws after 10 s.
  static void waitFor(const std::filesystem::path& file, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file)) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(std::string(what) + " did not start");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

 private:
  void start(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    std::filesystem::create_directories(home());
    std::filesystem::create_directories(runtime());
    std::filesystem::permissions(runtime(), std::filesystem::perms::owner_all);
    setenv("HOME", home().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime().c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", busAddress().c_str(), 1);

    const auto config = root_ / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << (runtime() / "bus").string()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>";
    startService({"dbus-daemon", "--nofork", "--config-file=" + config.string()});
    // Clients of the bus give up at once when it is not there yet.
    waitFor(runtime() / "bus", "the session bus");
  }

  void end() {
    for (auto pid = services_.rbegin(); pid != services_.rend(); ++pid) stop(*pid);
    services_.clear();
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
  }

  std::filesystem::path root_;
  std::vector<pid_t> services_;
};
