#include "Platform/SdBus/BusConnection.hpp"

#include <systemd/sd-bus.h>

#include <cstring>

namespace tolva::Platform {

namespace {

[[noreturn]] void fail(const char* step, int code) {
  throw BusError(std::string(step) + ": " + std::strerror(-code));
}

}  // namespace

BusConnection::BusConnection(const std::optional<std::string>& address) {
  if (!address) {
    if (const int r = sd_bus_open_system(&bus_); r < 0) fail("cannot open the system bus", r);
    return;
  }
  if (const int r = sd_bus_new(&bus_); r < 0) fail("cannot make a bus connection", r);
  int r = sd_bus_set_address(bus_, address->c_str());
  if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
  if (r >= 0) r = sd_bus_negotiate_fds(bus_, 1);
  if (r >= 0) r = sd_bus_start(bus_);
  if (r < 0) {
    sd_bus_unref(bus_);
    fail("cannot connect to the bus", r);
  }
}

BusConnection::~BusConnection() { sd_bus_flush_close_unref(bus_); }

}  // namespace tolva::Platform
