#include "DesktopSession.hpp"

#include "PlatformAudioHost/PrivatePipeWire.hpp"
#include "PlatformSecureStore/PrivateSecretService.hpp"

#include <poll.h>

#include <stdexcept>

namespace {

bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  const std::string folders(path);
  std::size_t start = 0;
  while (start <= folders.size()) {
    const auto end = std::min(folders.find(':', start), folders.size());
    if (access((folders.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}


}  // namespace

std::string DesktopSession::missingProgram() {
  for (const char* program : {"dbus-daemon", "gnome-keyring-daemon", "pipewire", "wireplumber", "pipewire-pulse",
                              "pactl", "pw-play", "Xvfb", "espeak-ng"})
    if (!onPath(program)) return program;
  return {};
}


// The private session stops what it started when a later step here fails.
DesktopSession::DesktopSession() : session_("tolva-desktop") {
  for (const char* folder : {"data", "config", "state"})
    std::filesystem::create_directories(root() / folder);
  setenv("XDG_DATA_HOME", (root() / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (root() / "config").c_str(), 1);
  setenv("XDG_STATE_HOME", (root() / "state").c_str(), 1);
  for (const char* inherited : {"PIPEWIRE_LATENCY", "PIPEWIRE_REMOTE", "PULSE_SERVER", "WAYLAND_DISPLAY",
                                "QT_QPA_PLATFORM", "DISPLAY", "TOLVA_UI_AUTOMATION"})
    unsetenv(inherited);
  PrivateSecretService::startIn(session_);
  PrivatePipeWire::startIn(session_);
  try {
    startXServer();
  } catch (...) {
    PrivateSession::stop(xServer_);
    throw;
  }
}

DesktopSession::~DesktopSession() { PrivateSession::stop(xServer_); }


// Xvfb picks a free display number itself and writes it to the pipe, so two
// tests never race for one.
void DesktopSession::startXServer() {
  int number[2];
  if (pipe2(number, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, number[1], 3);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> arguments{"Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1600x1000x24"};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int failed = posix_spawnp(&xServer_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(number[1]);
  if (failed) {
    close(number[0]);
    xServer_ = -1;
    throw std::runtime_error("cannot start Xvfb");
  }
  std::string digits;
  pollfd ready{number[0], POLLIN, 0};
  char byte = 0;
  while (poll(&ready, 1, 10'000) > 0 && read(number[0], &byte, 1) == 1 && byte != '\n') digits += byte;
  close(number[0]);
  if (digits.empty()) throw std::runtime_error("Xvfb did not say its display");
  display_ = ":" + digits;
  setenv("DISPLAY", display_.c_str(), 1);
}
