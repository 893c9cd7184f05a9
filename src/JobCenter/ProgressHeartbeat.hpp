#pragma once
#include <cstdint>

namespace tolva::JobCenter {

// Smooths a job's reported progress for display: between two reports the
// shown fraction creeps towards 8 points beyond the last one, by 1 % of the
// distance left per tick, never past 99 %, and it never goes back.
struct ProgressHeartbeat {
  static constexpr std::int64_t units = 100'000;  // the whole job
  static constexpr double tickSeconds = 2;
  static constexpr double headroom = 0.08;
  static constexpr double pace = 0.01;

  double real = 0;                 // the largest fraction reported so far
  std::int64_t completedUnits = 0;

  double shown() const { return static_cast<double>(completedUnits) / units; }
  // Takes a fraction, clamped to 0…1 (not a number counts as 0).
  void report(double fraction);
  void tick();

  bool operator==(const ProgressHeartbeat&) const = default;
};

}  // namespace tolva::JobCenter
