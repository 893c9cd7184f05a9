#pragma once
#include "TranscriptView/DetailState.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <functional>
#include <optional>

namespace tolva::TranscriptView {

// What the recording detail asks of the job center and the application
// model about one recording's transcription. Main thread only; `onChange`
// runs when the recording's job or status moved.
class TranscriptionControl {
 public:
  virtual ~TranscriptionControl() = default;
  virtual std::optional<JobFacts> job(const TolvaCore::Uuid& session) const = 0;
  virtual bool isQueuedOrRunning(const TolvaCore::Uuid& session) const = 0;
  virtual void forgetProgress(const TolvaCore::Uuid& session) = 0;
  virtual void stop(const TolvaCore::Uuid& session) = 0;
  virtual void startTranscription(const TolvaCore::Uuid& session) = 0;
  // Stores the number of speakers and divides the speakers again.
  virtual void changeSpeakerCount(const TolvaCore::Uuid& session, std::int64_t count) = 0;

  std::function<void()> onChange;
};

}  // namespace tolva::TranscriptView
