#pragma once
#include "TolvaCore/Json.hpp"

#include <string>

namespace tolva::TolvaCore {

// One word as the recogniser returns it, timed in seconds from the first
// sample it was given.
struct RawWord {
  std::string text;
  double startSeconds = 0;
  double endSeconds = 0;
  float probability = 0;  // 0 to 1

  bool operator==(const RawWord&) const = default;

  // {"text", "startSeconds", "endSeconds", "probability"}, all required.
  Json toJson() const;
  static RawWord fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
