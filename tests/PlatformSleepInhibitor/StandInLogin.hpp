#pragma once
#include <systemd/sd-bus.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>


// A stand-in for logind on a private bus: it owns "org.freedesktop.login1"
// and answers Manager.Inhibit with the write end of a pipe, keeping the read
// end so a test can see whether the caller still holds the lock.
class StandInLogin {
 public:
  struct Call {
    std::string what, who, why, mode;
    int readEnd = -1;
  };

  // `refuse`: answer every Inhibit with an access-denied error.
  StandInLogin(const std::string& busAddress, bool refuse = false);
  ~StandInLogin();

  std::vector<Call> calls() const;
  // Whether the caller still holds the lock of the call numbered `index`:
  // its end of the pipe stays open until the caller closes it.
  bool isHeld(std::size_t index) const;
  // Waits up to 5 s for that lock's release: the bus daemon lets go of its
  // own copy of the descriptor a moment after the caller closes it.
  bool waitReleased(std::size_t index) const;

  // The bus's handler of Manager.Inhibit.
  static int inhibit(sd_bus_message* message, void* self, sd_bus_error* error);

 private:
  void serve();

  sd_bus* bus_ = nullptr;
  sd_bus_slot* slot_ = nullptr;
  bool refuse_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  std::thread thread_;
};
