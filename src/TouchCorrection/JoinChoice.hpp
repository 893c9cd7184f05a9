#pragma once
#include "TouchCorrection/SpeakerVoice.hpp"

#include <optional>
#include <vector>

namespace tolva::TouchCorrection {

// The join form's two choices: the voice split off by mistake and the
// person it belongs to. A choice, once made, can be changed but not cleared.
struct JoinChoice {
  std::optional<TolvaCore::SpeakerID> voice;
  std::optional<TolvaCore::SpeakerID> target;

  // Both chosen and different: Join is enabled and may be sent.
  bool isReady() const { return voice && target && *voice != *target; }
  // The voices offered as the target: all but the chosen voice.
  std::vector<SpeakerVoice> targets(const std::vector<SpeakerVoice>& voices) const;
  bool operator==(const JoinChoice&) const = default;
};

}  // namespace tolva::TouchCorrection
