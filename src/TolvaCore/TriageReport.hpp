#pragma once
#include "TolvaCore/Json.hpp"
#include "TolvaCore/SpeakerLevel.hpp"
#include "TolvaCore/TriageFlag.hpp"
#include "TolvaCore/TriageMeasurements.hpp"

#include <set>
#include <vector>

namespace tolva::TolvaCore {

// The triage of one track. A report made from the sound alone has no speaker
// levels and none of the speaker flags; both are added once the speakers
// have been told apart.
struct TriageReport {
  TriageMeasurements measurements;
  std::set<TriageFlag> flags;
  std::vector<SpeakerLevel> speakerLevels;  // in the order measured

  bool operator==(const TriageReport&) const = default;

  // {"measurements", "flags", "speakerLevels"}, all required; "flags" an
  // array of raw texts in no fixed order.
  Json toJson() const;
  static TriageReport fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
