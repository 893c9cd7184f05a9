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
  const std::int64_t usable = *freeBytes - reserveBytes;
  if (usable < 0) return {Advice::TooLittle{0}};
  const std::int64_t minutes = usable / plannedBytesPerMinute;
  if (minutes < tooLittleMinutes) return {Advice::TooLittle{minutes}};
  if (minutes < enoughMinutes) return {Advice::Limited{minutes}};
  return {Advice::Enough{}};
}

Condition condition(std::optional<std::int64_t> freeBytes) {
  if (!freeBytes) return {Condition::Fine{}};
  const std::int64_t usable = *freeBytes - reserveBytes;
  if (usable < fullMinutes * bytesPerMinute) return {Condition::Full{}};
  if (usable < runningLowMinutes * bytesPerMinute) return {Condition::RunningLow{usable / bytesPerMinute}};
  return {Condition::Fine{}};
}

}  // namespace tolva::DeviceCapacity::RecordingSpace
