#include "JobEngine/JobContext.hpp"

#include "AudioIO/AudioFileSource.hpp"
#include "JobEngine/JobError.hpp"

#include <algorithm>
#include <filesystem>

namespace tolva::JobEngine {

using TolvaCore::JobStage;

namespace {
constexpr std::size_t newestEventsKept = 64;
}

JobContext::JobContext(JobRequest request, JobEngines engines, JobAudio audio, std::shared_ptr<JobStore> store,
                       std::shared_ptr<JobGate> gate)
    : request(std::move(request)),
      engines(std::move(engines)),
      audio(std::move(audio)),
      store(std::move(store)),
      gate(std::move(gate)),
      policy(Modes::ModePolicy::of(this->request.mode)),
      tracks(JobTrack::of(this->request)),
      events(std::make_shared<TolvaCore::EventQueue<JobEvent>>(
          TolvaCore::BufferingPolicy::newest(newestEventsKept))) {}

TolvaCore::ProgressHandler JobContext::progressHandler(JobStage stage, const JobTrack& track) const {
  const auto match =
      std::find_if(tracks.begin(), tracks.end(), [&](const JobTrack& t) { return t.role == track.role; });
  const double index = match == tracks.end() ? 0 : static_cast<double>(match - tracks.begin());
  const double count = static_cast<double>(tracks.size());
  return [queue = events, stage, index, count](double fraction) {
    queue->yield(JobEvent::stageProgress(stage, (index + fraction) / count));
  };
}

void JobContext::saveArtifacts(const JobArtifacts& artifacts, JobStage stage) const {
  const bool everyTrackHasIt = std::all_of(tracks.begin(), tracks.end(), [&](const JobTrack& track) {
    return artifacts.track(track.role).hasArtifacts(stage);
  });
  const auto reached = everyTrackHasIt || tracks.size() < 2 ? stage
                                                            : static_cast<JobStage>(TolvaCore::rawValue(stage) - 1);
  store->save(artifacts, reached);
}

std::unique_ptr<TolvaCore::PCMSource> JobContext::openAudio(const JobTrack& track) const {
  std::error_code error;
  if (!std::filesystem::exists(track.workingCopyURL, error)) throw JobError(JobError::Case::workingCopyMissing);
  return std::make_unique<AudioIO::AudioFileSource>(track.workingCopyURL);
}

bool JobContext::usesSpeakerGain(const JobTrack& track) const {
  return policy.usesPerSpeakerGain && track.role != TolvaCore::RecordingTrackRole::microphone;
}

}  // namespace tolva::JobEngine
