#include "PrivateSecretService.hpp"

#include <gio/gio.h>

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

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

// The session's services are stopped by its own end when a step here fails.
PrivateSecretService::PrivateSecretService() : session_("tolva-secrets") { startIn(session_); }

void PrivateSecretService::startIn(PrivateSession& session) {
  int password[2];
  if (pipe2(password, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  session.startService({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"}, password[0]);
  close(password[0]);
  const char secret[] = "test-keyring-password";
  (void)!write(password[1], secret, sizeof secret - 1);
  close(password[1]);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!secretsNameOwned(session.busAddress())) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the keyring daemon did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}
