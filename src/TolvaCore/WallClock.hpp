#pragma once
// The calendar time of day, injected into whatever stamps dates (a
// recording's start, a verification, a log entry), so that tests can set it.
// It may jump when the user or the network changes the system time: measure
// durations with a `Clock` instead.
#include "TolvaCore/Date.hpp"

namespace tolva::TolvaCore {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual Date currentDate() const = 0;
};

// The system's real time. Safe from any thread.
class SystemWallClock final : public WallClock {
 public:
  Date currentDate() const override { return Date::now(); }
};

}  // namespace tolva::TolvaCore
