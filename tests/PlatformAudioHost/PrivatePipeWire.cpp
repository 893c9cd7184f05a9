#include "PrivatePipeWire.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string folders(path);
  std::size_t start = 0;
  while (start <= folders.size()) {
    const auto end = std::min(folders.find(':', start), folders.size());
    if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

void waitFor(const std::filesystem::path& file, const char* what) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(file)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(std::string(what) + " did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

bool PrivatePipeWire::available() {
  for (const char* program : {"dbus-daemon", "pipewire", "wireplumber", "pipewire-pulse", "pactl", "pw-play",
                              "espeak-ng", "sox"})
    if (!onPath(program)) return false;
  return true;
}

pid_t PrivatePipeWire::spawn(std::vector<std::string> arguments) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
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

void PrivatePipeWire::runToEnd(std::vector<std::string> arguments) {
  const auto name = arguments[0];
  const pid_t pid = spawn(std::move(arguments));
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(name + " failed");
}

void PrivatePipeWire::stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

PrivatePipeWire::PrivatePipeWire() {
  try {
    start();
  } catch (...) {
    for (auto pid = started_.rbegin(); pid != started_.rend(); ++pid) stop(*pid);
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    throw;
  }
}

void PrivatePipeWire::start() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolva-pipewire-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
  const auto runtime = root_ / "run";
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  std::filesystem::create_directories(root_ / "home");
  setenv("HOME", (root_ / "home").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root_ / "home/.config").c_str(), 1);
  setenv("XDG_STATE_HOME", (root_ / "home/.state").c_str(), 1);
  unsetenv("PIPEWIRE_LATENCY");
  unsetenv("PIPEWIRE_REMOTE");
  unsetenv("PULSE_SERVER");

  const auto config = root_ / "bus.conf";
  std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << (runtime / "bus").string()
                        << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                           "<allow own=\"*\"/></policy></busconfig>";
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (runtime / "bus").string()).c_str(), 1);
  started_.push_back(spawn({"dbus-daemon", "--nofork", "--config-file=" + config.string()}));
  waitFor(runtime / "bus", "the session bus");
  started_.push_back(spawn({"pipewire"}));
  waitFor(runtime / "pipewire-0", "pipewire");
  started_.push_back(spawn({"wireplumber"}));
  started_.push_back(spawn({"pipewire-pulse"}));
  waitFor(runtime / "pulse" / "native", "pipewire-pulse");
  runToEnd({"pactl", "load-module", "module-null-sink", "sink_name=tolva-sink"});
  // A microphone that says what is played into its feed.
  runToEnd({"pactl", "load-module", "module-null-sink", "sink_name=tolva-mic-feed"});
  runToEnd({"pactl", "load-module", "module-remap-source", "master=tolva-mic-feed.monitor", "source_name=tolva-source"});
  runToEnd({"pactl", "set-default-sink", "tolva-sink"});
  runToEnd({"pactl", "set-default-source", "tolva-source"});
}

PrivatePipeWire::~PrivatePipeWire() {
  for (auto pid = started_.rbegin(); pid != started_.rend(); ++pid) stop(*pid);
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}
