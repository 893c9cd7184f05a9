#pragma once
#include "Capture/LevelReading.hpp"
#include "Capture/RecorderError.hpp"
#include "TolvaCore/RecordingSegment.hpp"

#include <cstdint>
#include <optional>
#include <variant>

namespace tolva::Capture {

// What a recorder and its pipelines report while recording.
struct RecorderEvent {
  struct Level {
    float db = -120;
    float peakDB = -120;
    LevelState state = LevelState::fine;
    bool operator==(const Level&) const = default;
  };
  struct Elapsed {
    TolvaCore::Ticks ticks = 0;
    bool operator==(const Elapsed&) const = default;
  };
  struct SegmentClosed {
    TolvaCore::RecordingSegment segment;
    bool operator==(const SegmentClosed&) const = default;
  };
  struct SegmentFileRefused {
    std::int64_t code = 0;
    bool operator==(const SegmentFileRefused&) const = default;
  };
  struct WaitingForUser {
    std::optional<std::int64_t> code;
    bool operator==(const WaitingForUser&) const = default;
  };
  struct Failed {
    RecorderError error;
    bool operator==(const Failed&) const = default;
  };
  struct Interrupted {
    bool operator==(const Interrupted&) const = default;
  };
  struct Resumed {
    bool operator==(const Resumed&) const = default;
  };

  std::variant<Level, Elapsed, SegmentClosed, SegmentFileRefused, WaitingForUser, Failed, Interrupted, Resumed> value;

  bool operator==(const RecorderEvent&) const = default;
};

}  // namespace tolva::Capture
