#pragma once
#include "JobEngine/JobAudio.hpp"
#include "JobEngine/JobContext.hpp"
#include "JobEngine/JobEngines.hpp"
#include "JobEngine/JobEvent.hpp"
#include "JobEngine/JobGate.hpp"
#include "JobEngine/JobRequest.hpp"
#include "JobEngine/JobStore.hpp"
#include "TolvaCore/EventQueue.hpp"
#include "TolvaCore/MachineTranscript.hpp"
#include "TolvaCore/SerialExecutor.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <memory>
#include <set>

namespace tolva::JobEngine {

// Turns one recorded session into its machine transcript, stage by stage:
// triage, conditioning, speech detection, separation, planning (each for
// every track before the next), recognition of every chunk, and the merge.
// After every step on a track it saves the artifacts with the stage
// reached, and after every chunk its result, so a stopped job is resumed by
// a new job over the same store, which does only what is missing (a working
// copy whose file is gone is written again from its stored plan).
//
// The job's operations run one at a time on its own executor; the engines
// and the store are called from there and waited for. A job is run once: its
// one event stream ends with that run.
class TranscriptionJob {
 public:
  // Makes the policy, the track list and the event stream; checks nothing
  // and touches no file.
  TranscriptionJob(JobRequest request, JobEngines engines, std::shared_ptr<JobStore> store,
                   std::shared_ptr<JobGate> gate, JobAudio audio);
  ~TranscriptionJob();
  TranscriptionJob(const TranscriptionJob&) = delete;
  TranscriptionJob& operator=(const TranscriptionJob&) = delete;

  // The job's events, keeping the newest 64 unread ones; yielding never waits
  // for the reader. Ends when `run` or `divideAgain` returns or throws. Safe
  // to read from any thread while the job runs.
  TolvaCore::EventQueue<JobEvent>& events() { return *context_.events; }

  // Transcribes the recording, or returns its stored transcript at once
  // (yielding only finished). Blocks the caller while the job's executor
  // works. Throws JobError::emptyRecording or trackAudioMissing before
  // touching the store, JobError::workingCopyMissing from a stage,
  // CancellationError at the first check after `stop` is requested (before
  // each track's triage, at the start of each stage, before each chunk), and
  // every error of the store, the audio services, the engines and the gate
  // unchanged. What was saved before a failure stays saved.
  TolvaCore::MachineTranscript run(const TolvaCore::StopToken& stop = {});

  // Divides the speakers of a finished recording again into `speakerCount`,
  // keeping the segments whose ids are in `keeping`; see
  // SpeakerDivision::divideAgain for what it throws. Used instead of `run`.
  TolvaCore::MachineTranscript divideAgain(std::int64_t speakerCount, const std::set<TolvaCore::Uuid>& keeping,
                                           const TolvaCore::StopToken& stop = {});

 private:
  TolvaCore::MachineTranscript transcribe();
  void triage(JobArtifacts& artifacts);

  JobContext context_;
  TolvaCore::SerialExecutor executor_;  // last: stops before the context goes
};

}  // namespace tolva::JobEngine
