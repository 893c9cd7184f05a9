#pragma once
#include <cstdint>
#include <optional>
#include <variant>

// How many minutes of recording fit into the free space: the advice before a
// recording and the condition while it runs. The advice counts more bytes a
// minute than the condition, so the same space can be `limited` before and
// `fine` during a recording.
namespace tolva::DeviceCapacity::RecordingSpace {

// One minute of 48 kHz three-byte samples, uncompressed.
inline constexpr std::int64_t bytesPerMinute = 8'640'000;
// Counted in addition by the advice (21,120,000 bytes a minute in all).
inline constexpr std::int64_t extraBytesPerMinute = 12'480'000;
// Free space never counted as available for recording.
inline constexpr std::int64_t reserveBytes = 300'000'000;
inline constexpr std::int64_t enoughMinutes = 60;
inline constexpr std::int64_t tooLittleMinutes = 5;
inline constexpr std::int64_t runningLowMinutes = 10;
inline constexpr std::int64_t fullMinutes = 2;

struct Advice {
  struct Enough {
    bool operator==(const Enough&) const = default;
  };
  struct Limited {
    std::int64_t minutes = 0;
    bool operator==(const Limited&) const = default;
  };
  struct TooLittle {
    std::int64_t minutes = 0;
    bool operator==(const TooLittle&) const = default;
  };
  std::variant<Enough, Limited, TooLittle> value;
  bool operator==(const Advice&) const = default;
};

struct Condition {
  struct Fine {
    bool operator==(const Fine&) const = default;
  };
  struct RunningLow {
    std::int64_t minutes = 0;
    bool operator==(const RunningLow&) const = default;
  };
  struct Full {
    bool operator==(const Full&) const = default;
  };
  std::variant<Fine, RunningLow, Full> value;
  bool operator==(const Condition&) const = default;
};

// Whole minutes at `bytesPerMinute` beyond the reserve; never negative.
std::int64_t recordingMinutes(std::int64_t freeBytes);
// Whole minutes at the advice's rate beyond the reserve; never negative.
std::int64_t plannedMinutes(std::int64_t freeBytes);

// Unknown free space is `enough`.
Advice advice(std::optional<std::int64_t> freeBytes);
// Unknown free space is `fine`.
Condition condition(std::optional<std::int64_t> freeBytes);

}  // namespace tolva::DeviceCapacity::RecordingSpace
