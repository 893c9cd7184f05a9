#pragma once
#include <cstdint>
#include <optional>

namespace tolva::DeviceCapacity {

// The answer when a pack download does not fit.
struct SpaceShortfall {
  std::int64_t neededBytes = 0;
  std::int64_t availableBytes = 0;

  bool operator==(const SpaceShortfall&) const = default;
};

}  // namespace tolva::DeviceCapacity

// Whether a pack download fits into the free space.
namespace tolva::DeviceCapacity::PackSpace {

// Room the installation needs beyond the pack's own bytes.
inline constexpr std::int64_t workingBytes = 600'000'000;
// Room that must stay free after that.
inline constexpr std::int64_t reserveBytes = 400'000'000;

// The pack's bytes still to come (a negative present count counts as 0, a
// present count above the size as the whole pack) plus the working room and
// the reserve.
std::int64_t neededBytes(std::int64_t packBytes, std::int64_t presentBytes);

// A shortfall when fewer bytes are free than needed; none when the pack's size
// or the free space is unknown (the download then goes ahead).
std::optional<SpaceShortfall> shortfall(std::optional<std::int64_t> packBytes, std::int64_t presentBytes,
                                        std::optional<std::int64_t> freeBytes);

}  // namespace tolva::DeviceCapacity::PackSpace
