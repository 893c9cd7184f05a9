#pragma once
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Json.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tolva::Records {

// The owner's settings as the store keeps them; `values` belong to the
// application layer.
struct OwnerSettings {
  TolvaCore::LanguageCode defaultLanguage;
  std::int64_t autoLockSeconds = 0;
  std::optional<TolvaCore::Date> lastMinimizationReviewAt;
  std::map<std::string, std::string> values;

  bool operator==(const OwnerSettings&) const = default;

  // "lastMinimizationReviewAt" optional, the other three required.
  TolvaCore::Json toJson() const;
  static OwnerSettings fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
