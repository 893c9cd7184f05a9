#pragma once
#include <optional>
#include <stdexcept>
#include <string>

struct sd_bus;

namespace tolva::Platform {

// A D-Bus call or connection that failed; the text names the step and the
// bus's own error name or message.
class BusError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One client connection to a message bus through sd-bus, closed when the
// object goes. Not shared between threads: make one per use.
class BusConnection {
 public:
  // Connects to the bus at `address` (a D-Bus address such as
  // "unix:path=/run/…"), or to the system bus when none is given. Throws
  // BusError when the bus cannot be reached.
  explicit BusConnection(const std::optional<std::string>& address);
  ~BusConnection();
  BusConnection(const BusConnection&) = delete;
  BusConnection& operator=(const BusConnection&) = delete;

  sd_bus* get() const { return bus_; }

 private:
  sd_bus* bus_ = nullptr;
};

}  // namespace tolva::Platform
