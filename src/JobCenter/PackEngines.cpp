#include "JobCenter/PackEngines.hpp"

#include "AppCore/PackEngineLoader.hpp"

namespace tolva::JobCenter {

JobEngine::JobEngines PackEngines::engines(const LanguagePacks::LanguagePack& pack, const AppCore::ModelFiles& models,
                                           const TolvaCore::StopToken& stop) {
  if (packID_ == pack.id) return engines_;
  packID_.reset();
  auto loaded = AppCore::loadPackEngines(models, pack, stop);
  engines_ = {std::move(loaded.detector), std::move(loaded.separator), std::move(loaded.recognizer), {}};
  packID_ = pack.id;
  return engines_;
}

}  // namespace tolva::JobCenter
