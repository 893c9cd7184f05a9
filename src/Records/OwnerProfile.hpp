#pragma once
#include "Records/OwnerSettings.hpp"

#include <optional>
#include <vector>

namespace tolva::Records {

// The device owner's enrolled voice and settings; the library keeps one.
struct OwnerProfile {
  std::optional<std::vector<float>> voiceEmbedding;
  std::optional<TolvaCore::Date> enrolledAt;
  OwnerSettings settings;

  // What the store answers while no profile is saved: no voice, language
  // "he", a 120-second automatic lock, no review, no values.
  static OwnerProfile empty();

  bool operator==(const OwnerProfile&) const = default;

  // "settings" required; non-finite embedding values as "+inf", "-inf", "nan".
  TolvaCore::Json toJson() const;
  static OwnerProfile fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
