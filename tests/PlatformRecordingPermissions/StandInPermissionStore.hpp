#pragma once
#include <systemd/sd-bus.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A stand-in for the desktop portal's permission store on a private bus: it
// owns "org.freedesktop.impl.portal.PermissionStore" and answers Lookup of
// the "devices" table's "microphone" entry with the answers given per
// application, or with NotFound when none are given.
class StandInPermissionStore {
 public:
  using Answers = std::map<std::string, std::vector<std::string>>;
  StandInPermissionStore(const std::string& busAddress, std::optional<Answers> microphone);
  ~StandInPermissionStore();

  static int lookup(sd_bus_message* call, void* self, sd_bus_error* error);

 private:
  std::optional<Answers> microphone_;
  sd_bus* bus_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
