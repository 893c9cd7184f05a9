#include "AppModel/ThisDevice.hpp"

#include "AppModel/MeasuredSpeed.hpp"
#include "DeviceCapacity/SystemDeviceEligibility.hpp"

namespace tolva::AppModel {

DeviceCapacity::DeviceAssessment assessThisDevice(LanguagePacks::PackLibrary& packs, const AppCore::SpeedRecords* speeds,
                                                  const Platform::SystemFacts& facts,
                                                  const TolvaCore::LanguageCode& language) {
  const auto speed = measuredMinutesPerHour(speeds, packs.installedPack(language));
  return DeviceCapacity::SystemDeviceEligibility([speed] { return speed; }, facts).assess();
}

}  // namespace tolva::AppModel
