#pragma once
#include "TolvaCore/Json.hpp"

#include <cstdint>

namespace tolva::TolvaCore {

// The library's three keeping periods. Folders and the owner's settings may
// choose other numbers; this value only carries them.
struct RetentionDefaults {
  std::int64_t audioDaysAfterVerification = 30;  // sound is destroyed this many days after approval
  std::int64_t transcriptYears = 7;              // transcripts are deleted after this many years
  std::int64_t minimizationReviewMonths = 12;    // what the library keeps is reviewed this often

  // 30 days, 7 years, 12 months.
  static const RetentionDefaults standard;

  bool operator==(const RetentionDefaults&) const = default;

  // {"audioDaysAfterVerification", "transcriptYears", "minimizationReviewMonths"},
  // integers, all required when read.
  Json toJson() const;
  static RetentionDefaults fromJson(const Json& json);
};

inline constexpr RetentionDefaults RetentionDefaults::standard{};

}  // namespace tolva::TolvaCore
