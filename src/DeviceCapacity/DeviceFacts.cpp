#include "DeviceCapacity/DeviceFacts.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::DeviceCapacity {

using TolvaCore::Json;

std::int64_t DeviceFacts::gigabytes() const {
  const double units = static_cast<double>(physicalMemoryBytes) / 1073741824.0;
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(units - 0.05)));
}

Json DeviceFacts::toJson() const {
  Json json = Json::object();
  TolvaCore::put(json, "kind", kind);
  TolvaCore::put(json, "physicalMemoryBytes", physicalMemoryBytes);
  TolvaCore::put(json, "hasNeuralEngine", hasNeuralEngine);
  TolvaCore::putOptional(json, "minutesPerHour", minutesPerHour);
  return json;
}

DeviceFacts DeviceFacts::fromJson(const Json& json) {
  return DeviceFacts{
      .kind = TolvaCore::required<DeviceKind>(json, "kind"),
      .physicalMemoryBytes = TolvaCore::required<std::uint64_t>(json, "physicalMemoryBytes"),
      .hasNeuralEngine = TolvaCore::required<bool>(json, "hasNeuralEngine"),
      .minutesPerHour = TolvaCore::optional<double>(json, "minutesPerHour"),
  };
}

}  // namespace tolva::DeviceCapacity
