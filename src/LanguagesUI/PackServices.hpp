#pragma once
// What the languages screens need of the application core beside the
// settings contracts: a pack's speed on this device, and a way to stop a
// pack's running download (which then ends with `cancelled`, keeping what was
// received when the pack's download can pause). The blocking contract of the
// pack library carries neither.
#include "DeviceCapacity/PackSpeed.hpp"
#include "LanguagePacks/LanguagePack.hpp"
#include "SettingsUI/ServiceContracts.hpp"

#include <memory>
#include <optional>

namespace tolva::LanguagesUI {

class PackSpeedReporting {
 public:
  virtual ~PackSpeedReporting() = default;
  // The speed of a ready pack; none without a record. Never fails.
  virtual std::optional<DeviceCapacity::PackSpeed> speed(const LanguagePacks::LanguagePack& pack) = 0;
};

class PackDownloadStopping {
 public:
  virtual ~PackDownloadStopping() = default;
  // Makes the pack's running download end with `cancelled`. Safe from any thread.
  virtual void stopDownload(const LanguagePacks::LanguagePack& pack) = 0;
};

// The services of the languages model, all required.
struct LanguagesServices {
  std::shared_ptr<SettingsUI::PackLibraryProviding> library;
  std::shared_ptr<PackSpeedReporting> speeds;
  std::shared_ptr<PackDownloadStopping> stopper;
  std::shared_ptr<SettingsUI::ModelPreparing> preparer;
};

}  // namespace tolva::LanguagesUI
