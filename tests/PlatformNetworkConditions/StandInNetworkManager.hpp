#pragma once
#include <systemd/sd-bus.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

// NetworkManager's three properties the monitor reads.
struct NetworkManagerValues {
  std::uint32_t connectivity = 4;  // full
  std::uint32_t state = 70;        // connected globally
  std::uint32_t metered = 4;       // guessed not metered
};

// A stand-in for NetworkManager on a private bus: it owns its name, answers
// its properties and announces every change the way NetworkManager does.
class StandInNetworkManager {
 public:
  StandInNetworkManager(const std::string& busAddress, NetworkManagerValues values);
  ~StandInNetworkManager();

  // New values, announced with PropertiesChanged.
  void set(NetworkManagerValues values);

  static int property(sd_bus* bus, const char* path, const char* interface, const char* name,
                      sd_bus_message* reply, void* self, sd_bus_error* error);

 private:
  std::mutex mutex_;
  NetworkManagerValues values_;
  std::atomic<bool> changed_{false};
  sd_bus* bus_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
