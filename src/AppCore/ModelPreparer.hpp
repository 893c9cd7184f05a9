#pragma once
#include "AppCore/AppDiagnostics.hpp"
#include "AppCore/ModelFiles.hpp"
#include "AppCore/SpeedRecords.hpp"
#include "Platform/SleepInhibitor/SleepInhibitor.hpp"
#include "SettingsUI/ServiceContracts.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaCore/WallClock.hpp"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace tolva::AppCore {

struct PackEngineSet;

// Readies an installed pack's models for this device: loads the recogniser
// stage by stage from the pack's folder, the speech detector and the speaker
// separator from the shared models folder, times the recogniser and the
// separator on the same 30-second test sound, keeps the check in the speed
// records and marks the pack prepared on this build. Each step and failure
// goes to the diagnostics log.
class ModelPreparer final : public SettingsUI::ModelPreparing {
 public:
  // Thrown when no speed came out of a measurement.
  struct SpeedNotMeasured : std::runtime_error {
    SpeedNotMeasured() : std::runtime_error("the speed could not be measured") {}
  };

  // `systemVersion` is the operating system's version text kept with a check.
  ModelPreparer(ModelFiles models, std::shared_ptr<SpeedRecords> speeds, std::string systemVersion,
                std::shared_ptr<const TolvaCore::WallClock> clock = std::make_shared<TolvaCore::SystemWallClock>(),
                AppDiagnostics& diagnostics = AppDiagnostics::shared(),
                std::shared_ptr<Platform::SleepInhibitor> sleep = nullptr);

  // Progress: loading to 0.6, the measurement to 0.95, then 1. Throws
  // LanguagePacks::PackError::notInstalled without a receipt and
  // PackError::unavailable when a model file the recogniser reads leads out
  // of the pack's folder; what the engines' loading and measuring throw; and
  // SpeedNotMeasured.
  void prepare(const LanguagePacks::LanguagePack& pack, const std::function<void(double)>& onProgress) override;

  // One speed measurement of an installed pack, kept in the speed records,
  // with the computer kept awake ("Preparing the language model") when it
  // can be; answers whether a speed was measured. Throws as `prepare`, and
  // CancellationError when `stop` is requested between steps.
  bool measureSpeed(const LanguagePacks::LanguagePack& pack, const TolvaCore::StopToken& stop = {});

 private:
  PackEngineSet loadedEngines(const LanguagePacks::LanguagePack& pack, const std::function<void(double)>& report,
                              const TolvaCore::StopToken& stop);
  void measure(const LanguagePacks::LanguagePack& pack, PackEngineSet& engines,
               const std::function<void(double)>& report, const TolvaCore::StopToken& stop);

  ModelFiles models_;
  std::shared_ptr<SpeedRecords> speeds_;
  std::string systemVersion_;
  std::shared_ptr<const TolvaCore::WallClock> clock_;
  AppDiagnostics* diagnostics_;
  std::shared_ptr<Platform::SleepInhibitor> sleep_;
};

}  // namespace tolva::AppCore
