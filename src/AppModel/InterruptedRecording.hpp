#pragma once
#include "RecordingControl/RecordingPlan.hpp"
#include "TolvaCore/RecordingManifest.hpp"

#include <filesystem>
#include <optional>

namespace tolva::AppModel {

// A recording left in its folder under "recordings" by a run that ended
// while it recorded.
struct InterruptedRecording {
  std::filesystem::path folder;
  RecordingControl::RecordingPlan plan;
  TolvaCore::RecordingManifest manifest;
  double seconds = 0;  // the length of its sound
};

// Reads the folder's plan and rebuilds its manifest, completing a segment
// cut off mid-write up to its last whole packet. None when the plan is
// missing or rejected, the manifest cannot be rebuilt or its first track
// holds no segment: nothing there can be saved. Blocks on the files.
std::optional<InterruptedRecording> readInterrupted(const std::filesystem::path& folder);

}  // namespace tolva::AppModel
