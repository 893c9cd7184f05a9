#pragma once
#include <filesystem>

namespace tolva::Capture {

// How a recorder records.
struct RecorderConfiguration {
  std::filesystem::path directory;  // the recording folder: segment files and journals
  double segmentSeconds = 60;       // length of one segment file
  bool prefersNoInterruptionsFromSystemAlerts = false;  // carried for the application
  double stallTimeoutSeconds = 3;  // 0 or less, or NaN, turns the stall watchdog off

  bool operator==(const RecorderConfiguration&) const = default;
};

}  // namespace tolva::Capture
