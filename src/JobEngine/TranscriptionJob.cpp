#include "JobEngine/TranscriptionJob.hpp"

#include "JobEngine/ConditioningStage.hpp"
#include "JobEngine/JobError.hpp"
#include "JobEngine/MergeStage.hpp"
#include "JobEngine/PlanningStage.hpp"
#include "JobEngine/RecognitionStage.hpp"
#include "JobEngine/SeparationStage.hpp"
#include "JobEngine/SpeakerDivision.hpp"
#include "JobEngine/SpeechDetectionStage.hpp"

#include <algorithm>
#include <filesystem>

namespace tolva::JobEngine {

using TolvaCore::JobStage;
using TolvaCore::MachineTranscript;

namespace {

// Runs `work` and ends the event stream whatever happens, so the reader
// always sees the end.
template <class Work>
MachineTranscript finishingEvents(TolvaCore::EventQueue<JobEvent>& events, Work work) {
  try {
    auto transcript = work();
    events.finish();
    return transcript;
  } catch (...) {
    events.finish();
    throw;
  }
}

bool workingCopyExists(const JobTrack& track) {
  std::error_code error;
  return std::filesystem::exists(track.workingCopyURL, error);
}

}  // namespace

TranscriptionJob::TranscriptionJob(JobRequest request, JobEngines engines, std::shared_ptr<JobStore> store,
                                   std::shared_ptr<JobGate> gate, JobAudio audio)
    : context_(std::move(request), std::move(engines), std::move(audio), std::move(store), std::move(gate)) {}

TranscriptionJob::~TranscriptionJob() { executor_.shutdown(); }

MachineTranscript TranscriptionJob::run(const TolvaCore::StopToken& stop) {
  return executor_
      .submit([this, stop] {
        context_.stop = stop;
        return finishingEvents(*context_.events, [this] { return transcribe(); });
      })
      .get();
}

MachineTranscript TranscriptionJob::divideAgain(std::int64_t speakerCount, const std::set<TolvaCore::Uuid>& keeping,
                                                const TolvaCore::StopToken& stop) {
  return executor_
      .submit([this, speakerCount, keeping, stop] {
        context_.stop = stop;
        return finishingEvents(*context_.events,
                               [&] { return SpeakerDivision::divideAgain(context_, speakerCount, keeping); });
      })
      .get();
}

MachineTranscript TranscriptionJob::transcribe() {
  const auto& job = context_;
  if (job.totalTicks() < 1) throw JobError(JobError::Case::emptyRecording);
  if (job.tracks.size() != job.request.manifest.tracks.size()) throw JobError(JobError::Case::trackAudioMissing);

  auto artifacts = job.store->loadArtifacts();
  if (artifacts.transcript) {
    job.yield(JobEvent::finished());
    return *artifacts.transcript;
  }

  triage(artifacts);
  for (const auto& track : job.tracks) {
    const auto view = artifacts.track(track.role);
    if (view.conditioning && workingCopyExists(track)) continue;
    ConditioningStage::condition(job, artifacts, track,
                                 view.diarization ? view.diarization->exclusiveTurns
                                                  : std::vector<TolvaCore::SpeakerTurn>{});
  }
  for (const auto& track : job.tracks)
    if (!artifacts.track(track.role).hasArtifacts(JobStage::speechDetected))
      SpeechDetectionStage::detectSpeech(job, artifacts, track);
  for (const auto& track : job.tracks)
    if (!artifacts.track(track.role).diarization) SeparationStage::separateSpeakers(job, artifacts, track);
  for (const auto& track : job.tracks)
    if (!artifacts.track(track.role).plan) PlanningStage::planChunks(job, artifacts, track);
  RecognitionStage::recognizeChunks(job, artifacts);
  return MergeStage::merge(job, artifacts);
}

void TranscriptionJob::triage(JobArtifacts& artifacts) {
  const auto& job = context_;
  for (const auto& track : job.tracks) {
    auto view = artifacts.track(track.role);
    if (view.triage) continue;
    job.checkCancellation();
    job.yield(JobEvent::stageStarted(JobStage::triaged));
    const auto& manifest = job.request.manifest;
    view.triage = job.audio.triage->measure(*track.master, manifest.originalCodec, manifest.originalIsLossy,
                                            job.progressHandler(JobStage::triaged, track));
    artifacts.setTrack(view, track.role);
    const bool everyTrack = std::all_of(job.tracks.begin(), job.tracks.end(), [&](const JobTrack& t) {
      return artifacts.track(t.role).triage.has_value();
    });
    job.store->save(artifacts, everyTrack ? JobStage::triaged : JobStage::recorded);
  }
}

}  // namespace tolva::JobEngine
