#include "PrivateSecretService.hpp"

#include <gio/gio.h>

#include <chrono>
#include <fcntl.h>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

pid_t spawn(std::vector<std::string> arguments, int standardInput) {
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

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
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
      g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000,
      nullptr, &error);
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

PrivateSecretService::PrivateSecretService() {
  try {
    start();
  } catch (...) {
    stop(keyring_);
    stop(bus_);
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    throw;
  }
}

void PrivateSecretService::start() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolva-secrets-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = pattern;
  const auto home = root_ / "home";
  const auto runtime = root_ / "run";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);

  const auto config = root_ / "bus.conf";
  std::ofstream(config) << "<busconfig><type>session</type><listen>unix:path=" << (runtime / "bus").string()
                        << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                           "<allow own=\"*\"/></policy></busconfig>";
  const std::string address = "unix:path=" + (runtime / "bus").string();
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);

  bus_ = spawn({"dbus-daemon", "--nofork", "--config-file=" + config.string()}, -1);
  // The keyring daemon gives up at once when the bus is not there yet.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(runtime / "bus")) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the session bus did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  int password[2];
  if (pipe2(password, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  keyring_ = spawn({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, password[0]);
  close(password[0]);
  const char secret[] = "test-keyring-password";
  (void)!write(password[1], secret, sizeof secret - 1);
  close(password[1]);

  while (!secretsNameOwned(address)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the keyring daemon did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

PrivateSecretService::~PrivateSecretService() {
  stop(keyring_);
  stop(bus_);
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}
