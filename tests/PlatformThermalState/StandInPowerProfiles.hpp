#pragma once
#include <systemd/sd-bus.h>

#include <atomic>
#include <string>
#include <thread>

// A stand-in for power-profiles-daemon on a private bus: it owns
// "net.hadess.PowerProfiles" and answers its two text properties with the
// values given.
class StandInPowerProfiles {
 public:
  StandInPowerProfiles(const std::string& busAddress, std::string activeProfile, std::string performanceDegraded);
  ~StandInPowerProfiles();

  // The bus's property getter.
  static int property(sd_bus* bus, const char* path, const char* interface, const char* name,
                      sd_bus_message* reply, void* self, sd_bus_error* error);

 private:
  std::string activeProfile_, performanceDegraded_;
  sd_bus* bus_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
