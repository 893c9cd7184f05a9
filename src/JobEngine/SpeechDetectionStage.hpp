#pragma once
#include "JobEngine/JobContext.hpp"

// Speech detection: where each track's working copy holds speech, as strict
// and permissive regions, and the track's frame features for the planner.
namespace tolva::JobEngine::SpeechDetectionStage {

// Checks for cancellation, yields stageStarted(speechDetected), runs the
// detector over the track's working copy, stores strictSpeech,
// permissiveSpeech and features, and saves with speechDetected. Throws
// JobError::workingCopyMissing without a working copy; passes errors of the
// detector, the energy measurement and the store on.
void detectSpeech(const JobContext& job, JobArtifacts& artifacts, const JobTrack& track);

}  // namespace tolva::JobEngine::SpeechDetectionStage
