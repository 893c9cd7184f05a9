#include "AppModel/InterruptedRecording.hpp"

#include "AppModel/RecordingPlanFile.hpp"
#include "Capture/ManifestRecovery.hpp"

#include <fstream>
#include <sstream>

namespace tolva::AppModel {

namespace {

std::optional<RecordingControl::RecordingPlan> readPlan(const std::filesystem::path& folder) {
  std::ifstream file(folder / RecordingPlanFile::fileName, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  if (!file && !file.eof()) return std::nullopt;
  return RecordingPlanFile::decode(text.str());
}

}  // namespace

std::optional<InterruptedRecording> readInterrupted(const std::filesystem::path& folder) {
  auto plan = readPlan(folder);
  if (!plan) return std::nullopt;
  try {
    auto manifest = Capture::ManifestRecovery::recover(folder);
    if (!manifest || manifest->tracks.empty() || manifest->tracks.front().segments.empty()) return std::nullopt;
    const auto seconds = manifest->durationSeconds();
    return InterruptedRecording{folder, std::move(*plan), std::move(*manifest), seconds};
  } catch (...) {
    // A folder that cannot be listed, or a manifest past all measure.
    return std::nullopt;
  }
}

}  // namespace tolva::AppModel
