#include "AppModel/MeasuredSpeed.hpp"

namespace tolva::AppModel {

std::optional<double> measuredMinutesPerHour(const AppCore::SpeedRecords* speeds,
                                             const std::optional<LanguagePacks::LanguagePack>& pack) {
  if (!speeds || !pack) return std::nullopt;
  if (const auto forced = speeds->forcedMinutesPerHour()) return forced;
  const auto speed = speeds->record(pack->id).speed();
  if (!speed || !speed->isMeasured) return std::nullopt;
  return speed->minutesPerHour;
}

}  // namespace tolva::AppModel
