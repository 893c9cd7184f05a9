#pragma once
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct sd_bus;
struct sd_bus_slot;

// A desktop portal of the test's own on a private bus: it offers
// GlobalShortcuts, answers each request by its Response signal, binds every
// shortcut except the refused ones, notes sessions closed, and sends
// Activated for a shortcut on request.
class StandInPortal {
 public:
  struct Bound {
    std::string session;
    std::string id;
    std::string trigger;
    bool operator==(const Bound&) const = default;
  };

  StandInPortal(const std::string& busAddress, std::set<std::string> refused = {});
  ~StandInPortal();

  std::vector<Bound> bound() const;
  std::vector<std::string> closed() const;
  // Sends Activated for `id` in `session`.
  void press(const std::string& session, const std::string& id);

  struct Handlers;

 private:
  void serve();

  sd_bus* bus_ = nullptr;
  std::vector<sd_bus_slot*> slots_;
  std::set<std::string> refused_;
  mutable std::mutex mutex_;
  std::vector<Bound> bound_;
  std::vector<std::string> closed_;
  std::vector<std::pair<std::string, std::string>> presses_;
  int requests_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};
