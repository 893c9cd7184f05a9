#include "DesktopSession.hpp"

#include <gio/gio.h>
#include <poll.h>

#include <chrono>
#include <stdexcept>
#include <thread>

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

bool secretsNameOwned(const std::string& address) {
  GError* error = nullptr;
  GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
      address.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  if (!connection) {
    g_error_free(error);
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000, nullptr,
      &error);
  gboolean owned = FALSE;
  if (reply) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  } else {
    g_error_free(error);
  }
  g_object_unref(connection);
  return owned;
}

}  // namespace

std::string DesktopSession::missingProgram() {
  for (const char* program : {"dbus-daemon", "gnome-keyring-daemon", "pipewire", "wireplumber", "pipewire-pulse",
                              "pactl", "pw-play", "Xvfb", "espeak-ng"})
    if (!onPath(program)) return program;
  return {};
}

void DesktopSession::runToEnd(std::vector<std::string> arguments) {
  const auto name = arguments[0];
  const pid_t pid = PrivateSession::spawn(std::move(arguments));
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(name + " failed");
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
  startSecretService();
  startPipeWire();
  try {
    startXServer();
  } catch (...) {
    PrivateSession::stop(xServer_);
    throw;
  }
}

DesktopSession::~DesktopSession() { PrivateSession::stop(xServer_); }

void DesktopSession::startSecretService() {
  int password[2];
  if (pipe2(password, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  session_.startService({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, password[0]);
  close(password[0]);
  const char secret[] = "end-to-end-keyring-password";
  (void)!write(password[1], secret, sizeof secret - 1);
  close(password[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!secretsNameOwned(session_.busAddress())) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the keyring daemon did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void DesktopSession::startPipeWire() {
  const auto runtime = session_.runtime();
  session_.startService({"pipewire"});
  PrivateSession::waitFor(runtime / "pipewire-0", "pipewire");
  session_.startService({"wireplumber"});
  session_.startService({"pipewire-pulse"});
  PrivateSession::waitFor(runtime / "pulse" / "native", "pipewire-pulse");
  runToEnd({"pactl", "load-module", "module-null-sink", "sink_name=tolva-sink"});
  runToEnd({"pactl", "load-module", "module-null-sink", "sink_name=tolva-mic-feed"});
  runToEnd({"pactl", "load-module", "module-remap-source", "master=tolva-mic-feed.monitor", "source_name=tolva-source"});
  runToEnd({"pactl", "set-default-sink", "tolva-sink"});
  runToEnd({"pactl", "set-default-source", "tolva-source"});
}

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
