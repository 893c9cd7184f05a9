#pragma once
#include <optional>
#include <string>
#include <utility>

#include "Platform/SdBus/BusConnection.hpp"
#include "Platform/SleepInhibitor/SleepInhibitor.hpp"

namespace tolva::Platform {

// logind's inhibitor locks ("idle:sleep", mode "block", who "Tolva") over
// D-Bus. logind keeps a lock while the file descriptor it hands out stays
// open, so a hold is that descriptor and releasing it closes it.
class LogindSleepInhibitor final : public SleepInhibitor {
 public:
  // `busAddress`: the bus where login1 lives; the system bus when none.
  explicit LogindSleepInhibitor(std::optional<std::string> busAddress = std::nullopt)
      : busAddress_(std::move(busAddress)) {}

  SleepHold hold(const std::string& reason) override;

 private:
  std::optional<std::string> busAddress_;
};

}  // namespace tolva::Platform
