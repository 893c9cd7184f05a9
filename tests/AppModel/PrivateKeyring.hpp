#pragma once
// The real Secret Service of a private session, started once for a test
// suite and stopped after it.
#include <gio/gio.h>

#include "PrivateSecretService.hpp"

#include <memory>

namespace tolva::AppModel::Testing {

struct PrivateKeyring {
  static void start() { service = std::make_unique<PrivateSecretService>(); }

  static void stop() {
    // The keyring's bus ends with the suite; the shared connection to it
    // would otherwise end the process when a later event loop sees it close.
    if (GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
      g_dbus_connection_set_exit_on_close(bus, FALSE);
      g_object_unref(bus);
    }
    service.reset();
  }

  static inline std::unique_ptr<PrivateSecretService> service;
};

}  // namespace tolva::AppModel::Testing
