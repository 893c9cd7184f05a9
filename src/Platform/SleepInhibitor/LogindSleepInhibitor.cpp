#include "Platform/SleepInhibitor/LogindSleepInhibitor.hpp"

#include <fcntl.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tolva::Platform {

SleepHold LogindSleepInhibitor::hold(const std::string& reason) {
  const BusConnection bus(busAddress_);
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  const int called = sd_bus_call_method(bus.get(), "org.freedesktop.login1", "/org/freedesktop/login1",
                                        "org.freedesktop.login1.Manager", "Inhibit", &error, &reply, "ssss",
                                        "idle:sleep", "Tolva", reason.c_str(), "block");
  if (called < 0) {
    const std::string message = error.message ? error.message : std::strerror(-called);
    sd_bus_error_free(&error);
    throw BusError("logind refused the sleep inhibitor: " + message);
  }
  int lent = -1;
  const int read = sd_bus_message_read(reply, "h", &lent);
  // The reply owns the descriptor it carries; keep a copy past its end.
  const int owned = read < 0 ? -1 : fcntl(lent, F_DUPFD_CLOEXEC, 3);
  const int failure = read < 0 ? -read : errno;
  sd_bus_message_unref(reply);
  if (owned < 0) throw BusError(std::string("logind's inhibitor answer is unusable: ") + std::strerror(failure));
  return SleepHold([owned] { close(owned); });
}

}  // namespace tolva::Platform
