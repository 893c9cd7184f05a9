#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/RawEnumeration.hpp"
#include "TolvaCore/Timeline.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>
#include <string>

namespace tolva::TolvaCore {

// A point the user marked while recording.
struct Marker {
  enum class Kind { moment, chapter, audienceQuestion };

  Uuid id;
  Kind kind = Kind::moment;
  Ticks tick = 0;  // from the start of the recording
  std::optional<std::string> title;

  bool operator==(const Marker&) const = default;

  // {"id", "kind", "tick", "title"}; "title" left out when absent and
  // optional when read, the rest required.
  Json toJson() const;
  static Marker fromJson(const Json& json);
};

template <>
struct RawCases<Marker::Kind> {
  static constexpr bool listable = false;
  static constexpr RawCase<Marker::Kind> table[] = {
      {Marker::Kind::moment, "moment"},
      {Marker::Kind::chapter, "chapter"},
      {Marker::Kind::audienceQuestion, "audienceQuestion"},
  };
};

}  // namespace tolva::TolvaCore
