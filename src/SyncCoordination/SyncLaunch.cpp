#include "SyncCoordination/SyncLaunch.hpp"

namespace tolva::SyncCoordination {

std::optional<Platform::NetworkCondition> SyncLaunch::network(std::string_view name) {
  using Platform::NetworkCondition;
  if (name == "wifi") return NetworkCondition::wifi;
  if (name == "mobile") return NetworkCondition::mobile;
  if (name == "lowData") return NetworkCondition{true, false, true};
  if (name == "offline") return NetworkCondition::offline;
  return std::nullopt;
}

}  // namespace tolva::SyncCoordination
