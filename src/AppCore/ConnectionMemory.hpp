#pragma once
#include <mutex>
#include <system_error>

namespace tolva::AppCore {

// Remembers between pack requests whether the last transfer found the device
// offline. Starts with nothing remembered. Safe from any thread.
class ConnectionMemory {
 public:
  // Notes the outcome of a transfer: its error, or none when it went through.
  void note(std::error_code transferError);
  bool isOffline() const;

 private:
  mutable std::mutex lock_;
  bool offline_ = false;
};

}  // namespace tolva::AppCore
