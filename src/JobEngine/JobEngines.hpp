#pragma once
#include "TolvaCore/Diarization.hpp"
#include "TolvaCore/Recognizing.hpp"
#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/SpeakerSeparating.hpp"
#include "TolvaCore/SpeechDetecting.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace tolva::JobEngine {

// The speech engines a job uses. They are shared, long-lived objects that
// run on their own executors; the job neither owns their life nor changes
// them, so the next job may use the same engines.
struct JobEngines {
  std::shared_ptr<TolvaCore::SpeechDetecting> detector;
  // Optional: without one the job falls back to the speech regions alone.
  std::shared_ptr<TolvaCore::SpeakerSeparating> separator;
  std::shared_ptr<TolvaCore::Recognizing> recognizer;
  // Which speaker of a diarization (with embeddings) is the owner, whose
  // voice the library knows; may be empty. Called on the job's executor.
  std::function<std::optional<TolvaCore::SpeakerID>(const TolvaCore::Diarization&)> findOwner;
};

}  // namespace tolva::JobEngine
