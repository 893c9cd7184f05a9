#include "JobEngine/JobRequest.hpp"

namespace tolva::JobEngine {

std::filesystem::path JobRequest::workingCopyURLFor(std::optional<TolvaCore::RecordingTrackRole> role) const {
  if (role != TolvaCore::RecordingTrackRole::microphone || manifest.tracks.size() <= 1) return workingCopyURL;
  const auto name = workingCopyURL.stem().string() + ".microphone" + workingCopyURL.extension().string();
  return workingCopyURL.parent_path() / name;
}

}  // namespace tolva::JobEngine
