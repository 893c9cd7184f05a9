#include "DeviceCapacity/RecordingSpace.hpp"

#include <algorithm>

namespace tolva::DeviceCapacity::RecordingSpace {

static constexpr std::int64_t plannedBytesPerMinute = bytesPerMinute + extraBytesPerMinute;

std::int64_t recordingMinutes(std::int64_t freeBytes) {
  return std::max<std::int64_t>(0, freeBytes - reserveBytes) / bytesPerMinute;
}

std::int64_t plannedMinutes(std::int64_t freeBytes) {
  return std::max<std::int64_t>(0, freeBytes - reserveBytes) / plannedBytesPerMinute;
}

Advice advice(std::optional<std::int64_t> freeBytes) {
  if (!freeBytes) return {Advice::Enough{}};
  const std::int64_t minutes = plannedMinutes(*freeBytes);
  if (minutes < tooLittleMinutes) return {Advice::TooLittle{minutes}};
  if (minutes < enoughMinutes) return {Advice::Limited{minutes}};
  return {Advice::Enough{}};
}

Condition condition(std::optional<std::int64_t> freeBytes) {
  if (!freeBytes) return {Condition::Fine{}};
  const std::int64_t minutes = recordingMinutes(*freeBytes);
  if (minutes < fullMinutes) return {Condition::Full{}};
  if (minutes < runningLowMinutes) return {Condition::RunningLow{minutes}};
  return {Condition::Fine{}};
}

}  // namespace tolva::DeviceCapacity::RecordingSpace
