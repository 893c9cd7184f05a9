#include "DeviceCapacity/PackSpace.hpp"

#include <algorithm>

namespace tolva::DeviceCapacity::PackSpace {

std::int64_t neededBytes(std::int64_t packBytes, std::int64_t presentBytes) {
  return std::max<std::int64_t>(0, packBytes - std::max<std::int64_t>(0, presentBytes)) + workingBytes +
         reserveBytes;
}

std::optional<SpaceShortfall> shortfall(std::optional<std::int64_t> packBytes, std::int64_t presentBytes,
                                        std::optional<std::int64_t> freeBytes) {
  if (!packBytes || !freeBytes) return std::nullopt;
  const auto needed = neededBytes(*packBytes, presentBytes);
  if (*freeBytes >= needed) return std::nullopt;
  return SpaceShortfall{needed, *freeBytes};
}

}  // namespace tolva::DeviceCapacity::PackSpace
