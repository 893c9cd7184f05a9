#pragma once
#include "AppCore/ModelFiles.hpp"
#include "JobEngine/JobEngines.hpp"
#include "LanguagePacks/LanguagePack.hpp"
#include "TolvaCore/StopToken.hpp"

namespace tolva::JobCenter {

// Where the job center gets the speech engines of a pack. Called on the
// job's thread, one call at a time.
class SpeechEngineSource {
 public:
  virtual ~SpeechEngineSource() = default;
  // Engines ready to run `pack`; throws what loading the models throws.
  virtual JobEngine::JobEngines engines(const LanguagePacks::LanguagePack& pack, const AppCore::ModelFiles& models,
                                        const TolvaCore::StopToken& stop) = 0;
};

}  // namespace tolva::JobCenter
