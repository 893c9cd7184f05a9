#pragma once
#include <cstdint>
#include <variant>

namespace tolva::DeviceCapacity {

// The one reason a device cannot transcribe; the screens explain it.
struct TranscriptionBlocker {
  // Fewer whole gigabytes than the minimum (`DeviceFacts::gigabytes()`).
  struct NotEnoughMemory {
    std::int64_t gigabytes = 0;
    bool operator==(const NotEnoughMemory&) const = default;
  };
  // No accelerator (here: no usable inference backend).
  struct NoNeuralEngine {
    bool operator==(const NoNeuralEngine&) const = default;
  };
  // The measured speed is beyond the limit.
  struct TooSlow {
    double minutesPerHour = 0;
    bool operator==(const TooSlow&) const = default;
  };

  std::variant<NotEnoughMemory, NoNeuralEngine, TooSlow> reason;

  bool operator==(const TranscriptionBlocker&) const = default;
};

}  // namespace tolva::DeviceCapacity
