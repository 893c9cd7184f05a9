#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SpeakerRole.hpp"

#include <optional>
#include <string>

namespace tolva::Records {

// The name and role recorded for one speaker of a session.
struct SpeakerLabel {
  std::optional<std::string> name;
  std::optional<TolvaCore::SpeakerRole> role;

  bool operator==(const SpeakerLabel&) const = default;

  // {"name", "role"}, both optional.
  TolvaCore::Json toJson() const;
  static SpeakerLabel fromJson(const TolvaCore::Json& json);
};

}  // namespace tolva::Records
