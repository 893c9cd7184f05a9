#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/LanguageCode.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tolva::TolvaCore {

// How the recogniser is to decode one chunk; the maker sets every field.
struct DecodingOptions {
  LanguageCode language;
  // The recogniser may decode again at higher temperatures when a decode
  // fails its own quality checks.
  bool temperatureFallback = false;
  // The recogniser of this system refuses true.
  bool conditionOnPreviousText = false;
  bool wordTimestamps = false;
  std::optional<std::string> initialPrompt;  // preceding context, if any
  std::vector<std::string> terms;            // words and phrases to favour

  bool operator==(const DecodingOptions&) const = default;

  // "initialPrompt" left out when absent and optional when read; the other
  // five keys required.
  Json toJson() const;
  static DecodingOptions fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
