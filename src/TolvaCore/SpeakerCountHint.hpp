#pragma once
#include "TolvaCore/Json.hpp"

#include <cstdint>
#include <variant>

namespace tolva::TolvaCore {

// What the speaker separator is told about the number of speakers. A hint
// holds any integers; the separator refuses exactly(n < 1) and
// between(lower, upper) unless 1 <= lower <= upper.
struct SpeakerCountHint {
  struct Exactly {
    std::int64_t count;
    bool operator==(const Exactly&) const = default;
  };
  struct Between {
    std::int64_t lower;
    std::int64_t upper;
    bool operator==(const Between&) const = default;
  };
  struct Unknown {
    bool operator==(const Unknown&) const = default;
  };

  std::variant<Exactly, Between, Unknown> value = Unknown{};

  static SpeakerCountHint exactly(std::int64_t count) { return {Exactly{count}}; }
  static SpeakerCountHint between(std::int64_t lower, std::int64_t upper) { return {Between{lower, upper}}; }
  static SpeakerCountHint unknown() { return {Unknown{}}; }

  // Whether the separator accepts the hint's numbers.
  bool isAcceptable() const;

  bool operator==(const SpeakerCountHint&) const = default;

  // {"exactly":{"_0":n}}, {"between":{"_0":lower,"_1":upper}} or
  // {"unknown":{}}. Reading needs exactly one of the three case keys (others
  // are ignored), else fails with "Invalid number of keys found, expected one.".
  Json toJson() const;
  static SpeakerCountHint fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
