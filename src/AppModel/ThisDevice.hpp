#pragma once
#include "AppCore/SpeedRecords.hpp"
#include "DeviceCapacity/DeviceAssessment.hpp"
#include "LanguagePacks/PackLibrary.hpp"
#include "Platform/SystemFacts/SystemFacts.hpp"
#include "TolvaCore/LanguageCode.hpp"

namespace tolva::AppModel {

// Whether and how well this computer transcribes, going by the measured
// speed of the pack serving `language`. Blocks on the pack library: call it
// off the main thread.
DeviceCapacity::DeviceAssessment assessThisDevice(LanguagePacks::PackLibrary& packs, const AppCore::SpeedRecords* speeds,
                                                  const Platform::SystemFacts& facts,
                                                  const TolvaCore::LanguageCode& language);

}  // namespace tolva::AppModel
