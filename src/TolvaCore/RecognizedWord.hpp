#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SampleRange.hpp"

#include <string>

namespace tolva::TolvaCore {

// A recognised word placed on its track's tick clock.
struct RecognizedWord {
  std::string text;
  SampleRange range;
  float probability = 0;  // 0 to 1

  bool operator==(const RecognizedWord&) const = default;

  // {"text", "range", "probability"}, all required.
  Json toJson() const;
  static RecognizedWord fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
