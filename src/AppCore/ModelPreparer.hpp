#pragma once
#include "AppCore/ModelFiles.hpp"
#include "AppCore/SpeedRecords.hpp"
#include "SettingsUI/ServiceContracts.hpp"
#include "TolvaCore/WallClock.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace tolva::AppCore {

// Readies an installed pack's model for this device: loads the recogniser
// stage by stage from the pack's folder, measures its speed, keeps the figures
// in the speed records and marks the pack prepared on this build.
class ModelPreparer final : public SettingsUI::ModelPreparing {
 public:
  // Thrown when no speed came out of a measurement.
  struct SpeedNotMeasured : std::runtime_error {
    SpeedNotMeasured() : std::runtime_error("the speed could not be measured") {}
  };

  // `systemVersion` is the operating system's version text kept with a check.
  ModelPreparer(ModelFiles models, std::shared_ptr<SpeedRecords> speeds, std::string systemVersion,
                std::shared_ptr<const TolvaCore::WallClock> clock = std::make_shared<TolvaCore::SystemWallClock>());

  // Progress: loading to 0.6, the measurement to 0.95, then 1. Throws what
  // the recogniser's loading and measurement throw, SpeedNotMeasured,
  // LanguagePacks::PackError::notInstalled without a receipt.
  void prepare(const LanguagePacks::LanguagePack& pack, const std::function<void(double)>& onProgress) override;

 private:
  ModelFiles models_;
  std::shared_ptr<SpeedRecords> speeds_;
  std::string systemVersion_;
  std::shared_ptr<const TolvaCore::WallClock> clock_;
};

}  // namespace tolva::AppCore
