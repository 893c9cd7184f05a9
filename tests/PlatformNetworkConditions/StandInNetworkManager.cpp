#include "StandInNetworkManager.hpp"

#include <chrono>
#include <stdexcept>
#include <string_view>

namespace {

constexpr const char* path = "/org/freedesktop/NetworkManager";
constexpr const char* interface = "org.freedesktop.NetworkManager";

const sd_bus_vtable managerTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("Connectivity", "u", &StandInNetworkManager::property, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("State", "u", &StandInNetworkManager::property, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_PROPERTY("Metered", "u", &StandInNetworkManager::property, 0, SD_BUS_VTABLE_PROPERTY_EMITS_CHANGE),
    SD_BUS_VTABLE_END,
};

}  // namespace

StandInNetworkManager::StandInNetworkManager(const std::string& busAddress, NetworkManagerValues values)
    : values_(values) {
  // The bus's socket file appears a moment before it accepts connections,
  // and an earlier stand-in's name is let go a moment after it closed.
  int r = -1;
  for (int attempt = 0; attempt < 250 && r < 0; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    slot_ = sd_bus_slot_unref(slot_);
    bus_ = sd_bus_flush_close_unref(bus_);
    r = sd_bus_new(&bus_);
    if (r >= 0) r = sd_bus_set_address(bus_, busAddress.c_str());
    if (r >= 0) r = sd_bus_set_bus_client(bus_, 1);
    if (r >= 0) r = sd_bus_start(bus_);
    if (r >= 0) r = sd_bus_add_object_vtable(bus_, &slot_, path, interface, managerTable, this);
    if (r >= 0) r = sd_bus_request_name(bus_, interface, 0);
  }
  if (r < 0) {
    sd_bus_slot_unref(slot_);
    sd_bus_flush_close_unref(bus_);
    throw std::runtime_error("the stand-in NetworkManager could not start");
  }
  // The bus is used only on this thread; changes reach it through a flag.
  thread_ = std::thread([this] {
    while (!stopping_) {
      if (changed_.exchange(false))
        sd_bus_emit_properties_changed(bus_, path, interface, "Connectivity", "State", "Metered", nullptr);
      const int processed = sd_bus_process(bus_, nullptr);
      if (processed < 0) return;
      if (processed == 0) sd_bus_wait(bus_, 10'000);
    }
  });
}

StandInNetworkManager::~StandInNetworkManager() {
  stopping_ = true;
  thread_.join();
  sd_bus_slot_unref(slot_);
  sd_bus_flush_close_unref(bus_);
}

void StandInNetworkManager::set(NetworkManagerValues values) {
  {
    std::lock_guard lock(mutex_);
    values_ = values;
  }
  changed_ = true;
}

int StandInNetworkManager::property(sd_bus*, const char*, const char*, const char* name, sd_bus_message* reply,
                                    void* self, sd_bus_error*) {
  auto& manager = *static_cast<StandInNetworkManager*>(self);
  std::lock_guard lock(manager.mutex_);
  const std::string_view which(name);
  const auto value = which == "Connectivity" ? manager.values_.connectivity
                     : which == "State"      ? manager.values_.state
                                             : manager.values_.metered;
  return sd_bus_message_append(reply, "u", value);
}
