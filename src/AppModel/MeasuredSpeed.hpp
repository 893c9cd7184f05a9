#pragma once
#include "AppCore/SpeedRecords.hpp"
#include "LanguagePacks/LanguagePack.hpp"

#include <optional>

namespace tolva::AppModel {

// The minutes per hour the device eligibility goes by: the forced speed, or
// the measured speed of the pack serving the language; an estimate from the
// speed check does not count. None without speeds or a pack.
std::optional<double> measuredMinutesPerHour(const AppCore::SpeedRecords* speeds,
                                             const std::optional<LanguagePacks::LanguagePack>& pack);

}  // namespace tolva::AppModel
