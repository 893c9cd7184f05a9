#include "Platform/NetworkConditions/NetworkManagerMonitor.hpp"

#include <systemd/sd-bus.h>

#include <cstdint>

#include "Platform/SdBus/BusConnection.hpp"

namespace tolva::Platform {

namespace {

constexpr const char* service = "org.freedesktop.NetworkManager";
constexpr const char* objectPath = "/org/freedesktop/NetworkManager";

// NetworkManager's enumerations, as its D-Bus interface gives them.
constexpr std::uint32_t connectivityUnknown = 0;
constexpr std::uint32_t connectivityFull = 4;
constexpr std::uint32_t stateConnectedGlobal = 70;
constexpr std::uint32_t meteredYes = 1;
constexpr std::uint32_t meteredGuessYes = 3;

std::optional<std::uint32_t> numberProperty(sd_bus* bus, const char* name) {
  std::uint32_t value = 0;
  sd_bus_error error = SD_BUS_ERROR_NULL;
  const int r = sd_bus_get_property_trivial(bus, service, objectPath, service, name, &error, 'u', &value);
  sd_bus_error_free(&error);
  if (r < 0) return std::nullopt;
  return value;
}

NetworkCondition readCondition(sd_bus* bus) {
  const auto connectivity = numberProperty(bus, "Connectivity");
  const auto state = numberProperty(bus, "State");
  const auto metered = numberProperty(bus, "Metered");
  if (!connectivity || !state || !metered) return NetworkCondition::offline;
  NetworkCondition condition;
  condition.isConnected = *connectivity == connectivityFull ||
                          (*connectivity == connectivityUnknown && *state == stateConnectedGlobal);
  condition.isExpensive = *metered == meteredYes || *metered == meteredGuessYes;
  condition.isConstrained = *metered == meteredYes;
  return condition;
}

}  // namespace

struct NetworkManagerMonitor::Listener {
  explicit Listener(const std::optional<std::string>& address) : bus(address) {}
  ~Listener() {
    sd_bus_slot_unref(propertiesSlot);
    sd_bus_slot_unref(ownerSlot);
  }

  BusConnection bus;
  sd_bus_slot* propertiesSlot = nullptr;
  sd_bus_slot* ownerSlot = nullptr;
};

namespace {

int refresh(sd_bus_message* message, void* latest, sd_bus_error*) {
  static_cast<FixedNetwork*>(latest)->set(readCondition(sd_bus_message_get_bus(message)));
  return 0;
}

}  // namespace

NetworkManagerMonitor::NetworkManagerMonitor(std::optional<std::string> busAddress)
    : listener_(std::make_unique<Listener>(busAddress)) {
  sd_bus* bus = listener_->bus.get();
  // The matches go first, so that no change between them and the first read
  // is missed.
  int r = sd_bus_add_match(bus, &listener_->propertiesSlot,
                           "type='signal',path='/org/freedesktop/NetworkManager',"
                           "interface='org.freedesktop.DBus.Properties',member='PropertiesChanged'",
                           refresh, &latest_);
  if (r >= 0)
    r = sd_bus_add_match(bus, &listener_->ownerSlot,
                         "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                         "member='NameOwnerChanged',arg0='org.freedesktop.NetworkManager'",
                         refresh, &latest_);
  if (r < 0) throw BusError("cannot follow NetworkManager's changes");
  latest_.set(readCondition(bus));
  thread_ = std::thread([this, bus] {
    while (!stopping_) {
      const int processed = sd_bus_process(bus, nullptr);
      if (processed < 0) return;
      // A short wait, so that the destructor is not held up for long.
      if (processed == 0) sd_bus_wait(bus, 100'000);
    }
  });
}

NetworkManagerMonitor::~NetworkManagerMonitor() {
  stopping_ = true;
  thread_.join();
}

bool NetworkManagerMonitor::isPresent(const std::optional<std::string>& busAddress) {
  try {
    BusConnection bus(busAddress);
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int owned = 0;
    int r = sd_bus_call_method(bus.get(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", &error, &reply, "s", service);
    if (r >= 0) r = sd_bus_message_read(reply, "b", &owned);
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
    return r >= 0 && owned;
  } catch (const BusError&) {
    return false;  // no bus at all: nothing reports the network
  }
}

std::unique_ptr<NetworkMonitor> makeNetworkMonitor() {
  if (NetworkManagerMonitor::isPresent()) return std::make_unique<NetworkManagerMonitor>();
  return std::make_unique<FixedNetwork>(NetworkCondition::wifi);
}

}  // namespace tolva::Platform
