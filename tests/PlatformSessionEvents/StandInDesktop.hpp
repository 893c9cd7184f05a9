#pragma once
#include <systemd/sd-bus.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A bus client of the test's own, serving on its own thread; what it sends
// is sent under the same lock as its serving.
class StandInClient {
 public:
  explicit StandInClient(const std::string& busAddress);
  ~StandInClient();

  // Owns a well-known name on the bus.
  void own(const char* name);
  // Sends `member` of `interface` at `path` with one Boolean, or none, and
  // returns once the bus has passed it on.
  void send(const char* path, const char* interface, const char* member, int value = -1);
  // A PropertiesChanged of the login session's interface at `path`.
  void propertiesChanged(const char* path, const char* name, int value, bool invalidated);

 protected:
  void start();
  sd_bus* bus_ = nullptr;
  std::mutex mutex_;

 private:
  void serve();
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// logind on a private "system" bus: the manager's PrepareForSleep, and one
// login session, "7" (also the session of every process that asks), with
// its Lock signal and Active property.
class StandInLogind : public StandInClient {
 public:
  static constexpr const char* sessionPath = "/org/freedesktop/login1/session/_37";
  explicit StandInLogind(const std::string& busAddress);
  ~StandInLogind();

  void setActive(bool active);

  static int getSession(sd_bus_message* message, void* self, sd_bus_error* error);
  static int getSessionByPID(sd_bus_message* message, void* self, sd_bus_error* error);
  static int active(sd_bus* bus, const char* path, const char* interface, const char* property,
                    sd_bus_message* reply, void* self, sd_bus_error* error);

 private:
  std::vector<sd_bus_slot*> slots_;
  std::atomic<bool> active_{true};
};
