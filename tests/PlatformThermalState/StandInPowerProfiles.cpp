#include "StandInPowerProfiles.hpp"

#include <chrono>
#include <stdexcept>
#include <string_view>

namespace {

const sd_bus_vtable profilesTable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_PROPERTY("ActiveProfile", "s", &StandInPowerProfiles::property, 0, 0),
    SD_BUS_PROPERTY("PerformanceDegraded", "s", &StandInPowerProfiles::property, 0, 0),
    SD_BUS_VTABLE_END,
};

}  // namespace

StandInPowerProfiles::StandInPowerProfiles(const std::string& busAddress, std::string activeProfile,
                                           std::string performanceDegraded)
    : activeProfile_(std::move(activeProfile)), performanceDegraded_(std::move(performanceDegraded)) {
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
    if (r >= 0)
      r = sd_bus_add_object_vtable(bus_, &slot_, "/net/hadess/PowerProfiles", "net.hadess.PowerProfiles",
                                   profilesTable, this);
    if (r >= 0) r = sd_bus_request_name(bus_, "net.hadess.PowerProfiles", 0);
  }
  if (r < 0) {
    sd_bus_slot_unref(slot_);
    sd_bus_flush_close_unref(bus_);
    throw std::runtime_error("the stand-in power profiles service could not start");
  }
  thread_ = std::thread([this] {
    while (!stopping_) {
      const int processed = sd_bus_process(bus_, nullptr);
      if (processed < 0) return;
      if (processed == 0) sd_bus_wait(bus_, 20'000);
    }
  });
}

StandInPowerProfiles::~StandInPowerProfiles() {
  stopping_ = true;
  thread_.join();
  sd_bus_slot_unref(slot_);
  sd_bus_flush_close_unref(bus_);
}

int StandInPowerProfiles::property(sd_bus*, const char*, const char*, const char* name, sd_bus_message* reply,
                                   void* self, sd_bus_error*) {
  const auto& profiles = *static_cast<StandInPowerProfiles*>(self);
  const auto& value = std::string_view(name) == "ActiveProfile" ? profiles.activeProfile_
                                                                 : profiles.performanceDegraded_;
  return sd_bus_message_append(reply, "s", value.c_str());
}
