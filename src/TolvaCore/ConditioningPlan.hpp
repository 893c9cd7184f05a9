#pragma once
#include <map>
#include <optional>
#include <vector>

#include "TolvaCore/Json.hpp"
#include "TolvaCore/SpeakerID.hpp"

namespace tolva::TolvaCore {

// How one track's sound is prepared for recognition; every field is set
// when the plan is made.
struct ConditioningPlan {
  bool removeDC = false;
  std::optional<double> highPassHz;           // none: no high-pass filter
  std::vector<double> notchFrequenciesHz;     // against hum, in order
  double gainDB = 0;                          // for the whole sound
  std::map<SpeakerID, double> speakerGainDB;  // additional, per listed speaker
  double limiterCeilingDBTP = 0;

  bool operator==(const ConditioningPlan&) const = default;

  // "highPassHz" left out when absent; "speakerGainDB" a flat array
  // alternating a speaker's number and its gain (an odd count or an object
  // fails; a repeated speaker keeps its last gain). The rest required.
  Json toJson() const;
  static ConditioningPlan fromJson(const Json& json);
};

}  // namespace tolva::TolvaCore
