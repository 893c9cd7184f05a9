#pragma once
#include "JobEngine/JobArtifacts.hpp"
#include "JobEngine/JobAudio.hpp"
#include "JobEngine/JobEngines.hpp"
#include "JobEngine/JobEvent.hpp"
#include "JobEngine/JobGate.hpp"
#include "JobEngine/JobRequest.hpp"
#include "JobEngine/JobStore.hpp"
#include "JobEngine/JobTrack.hpp"
#include "Modes/ModePolicy.hpp"
#include "TolvaCore/EventQueue.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/StopToken.hpp"

#include <memory>
#include <vector>

namespace tolva::JobEngine {

// Everything a job's stages share, fixed when the job is made, and the
// helpers every stage uses. Used only on the job's executor, except the
// event queue, which takes events from any thread.
struct JobContext {
  JobRequest request;
  JobEngines engines;
  JobAudio audio;
  std::shared_ptr<JobStore> store;
  std::shared_ptr<JobGate> gate;
  Modes::ModePolicy policy;
  std::vector<JobTrack> tracks;
  std::shared_ptr<TolvaCore::EventQueue<JobEvent>> events;
  TolvaCore::StopToken stop;  // of the operation under way

  JobContext(JobRequest request, JobEngines engines, JobAudio audio, std::shared_ptr<JobStore> store,
             std::shared_ptr<JobGate> gate);

  void yield(const JobEvent& event) const { events->yield(event); }
  // Throws CancellationError once a stop was requested.
  void checkCancellation() const { TolvaCore::throwIfStopped(stop); }
  // A call: the far side on the system track, the owner on the microphone.
  bool isCall() const { return tracks.size() == 2; }
  TolvaCore::Ticks totalTicks() const { return request.manifest.totalTicks(); }

  // Yields stageProgress(stage, (i + f) / n) for a fraction f of the track
  // at position i (the first track with its role) of n tracks. Holds only
  // the event queue, so engines may call it from any thread.
  TolvaCore::ProgressHandler progressHandler(TolvaCore::JobStage stage, const JobTrack& track) const;

  // Saves the artifacts with `stage` when every track holds that stage's
  // results, else with the stage before it (one track always has them).
  void saveArtifacts(const JobArtifacts& artifacts, TolvaCore::JobStage stage) const;

  // The track's working copy; JobError::workingCopyMissing when there is no
  // file, the file's own error when it cannot be opened.
  std::unique_ptr<TolvaCore::PCMSource> openAudio(const JobTrack& track) const;

  // Per-speaker gains apply when the mode uses them and the track is not
  // the microphone track of a call.
  bool usesSpeakerGain(const JobTrack& track) const;
};

}  // namespace tolva::JobEngine
