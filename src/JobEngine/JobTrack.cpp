#include "JobEngine/JobTrack.hpp"

namespace tolva::JobEngine {

using TolvaCore::RecordingTrackRole;

std::vector<JobTrack> JobTrack::of(const JobRequest& request) {
  if (request.manifest.tracks.size() == 1) return {{std::nullopt, request.master, request.workingCopyURL}};
  std::vector<JobTrack> tracks;
  for (auto role : {RecordingTrackRole::system, RecordingTrackRole::microphone}) {
    const auto master = request.trackMasters.find(role);
    if (!request.manifest.track(role) || master == request.trackMasters.end()) continue;
    tracks.push_back({role, master->second, request.workingCopyURLFor(role)});
  }
  return tracks;
}

}  // namespace tolva::JobEngine
