#pragma once
#include "TolvaCore/Json.hpp"

#include <array>
#include <cstdint>
#include <optional>

namespace tolva::TolvaCore {

// The last stage a session's transcription job has completed. Stored as its
// integer; stages compare by that number, so a session has reached stage s
// when its stage is >= s.
enum class JobStage : std::int64_t {
  recorded = 0,
  triaged = 1,
  conditioned = 2,
  speechDetected = 3,
  separated = 4,
  planned = 5,
  recognizing = 6,
  merged = 7,
  readyForReview = 8,
};

inline constexpr std::array<JobStage, 9> allJobStages = {
    JobStage::recorded,  JobStage::triaged, JobStage::conditioned, JobStage::speechDetected,
    JobStage::separated, JobStage::planned, JobStage::recognizing, JobStage::merged,
    JobStage::readyForReview,
};

constexpr std::int64_t rawValue(JobStage stage) { return static_cast<std::int64_t>(stage); }

// The stage stored as `raw`; none outside 0...8.
constexpr std::optional<JobStage> jobStageFromRaw(std::int64_t raw) {
  if (raw < 0 || raw > rawValue(JobStage::readyForReview)) return std::nullopt;
  return static_cast<JobStage>(raw);
}

// The stage one after `stage`; none after readyForReview.
constexpr std::optional<JobStage> next(JobStage stage) { return jobStageFromRaw(rawValue(stage) + 1); }

// A JSON number; a string, or a number that is no stage, fails.
template <>
struct Coding<JobStage> {
  static Json encode(JobStage stage) { return rawValue(stage); }
  static JobStage decode(const Json& json) {
    const auto raw = decodeInteger(json);
    if (auto stage = jobStageFromRaw(raw)) return *stage;
    throw DecodingError(DecodingError::Kind::dataCorrupted,
                        "Cannot initialize JobStage from invalid Int value " + std::to_string(raw));
  }
};

}  // namespace tolva::TolvaCore
