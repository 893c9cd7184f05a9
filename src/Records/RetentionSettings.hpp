#pragma once
#include "TolvaCore/Json.hpp"

#include <cstdint>
#include <optional>

namespace tolva::Records {

// A folder's own keeping periods; an absent one means the caller's default.
struct RetentionSettings {
  std::optional<std::int64_t> audioDaysAfterVerification;
  std::optional<std::int64_t> transcriptYears;

  bool operator==(const RetentionSettings&) const = default;

  // Both keys optional; both absent is "{}".
  TolvaCore::Json toJson() const;
  static RetentionSettings fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
