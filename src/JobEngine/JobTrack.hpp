#pragma once
#include "JobEngine/JobRequest.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace tolva::JobEngine {

// One recorded track as the job sees it.
struct JobTrack {
  std::optional<TolvaCore::RecordingTrackRole> role;  // none for a one-track recording
  std::shared_ptr<TolvaCore::PCMSource> master;       // the recorded sound, at its recorded rate
  std::filesystem::path workingCopyURL;               // its conditioned 16 kHz copy

  // The tracks a request's job transcribes, in job order: for a manifest of
  // one track, that track without a role over `master`; otherwise system
  // then microphone, each only when the manifest has it and `trackMasters`
  // holds its sound (so a missing source leaves the list short).
  static std::vector<JobTrack> of(const JobRequest& request);
};

}  // namespace tolva::JobEngine
