#pragma once
#include "JobCenter/SpeechEngineSource.hpp"

#include <optional>
#include <string>

namespace tolva::JobCenter {

// The engines of an installed pack: the Whisper recogniser from the pack's
// model folder, the Silero speech detector and the speaker separator from
// the shared models folder, each loaded once. The last pack's engines are
// kept for the next job, which mostly uses the same pack.
class PackEngines final : public SpeechEngineSource {
 public:
  // Throws LanguagePacks::PackError::unavailable when a file the recogniser
  // would read leads out of the pack's folder, and what the engines'
  // loading throws; CancellationError between the loads.
  JobEngine::JobEngines engines(const LanguagePacks::LanguagePack& pack, const AppCore::ModelFiles& models,
                                const TolvaCore::StopToken& stop) override;

 private:
  std::optional<std::string> packID_;
  JobEngine::JobEngines engines_;
};

}  // namespace tolva::JobCenter
