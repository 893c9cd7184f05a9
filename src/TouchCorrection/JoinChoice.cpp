#include "TouchCorrection/JoinChoice.hpp"

namespace tolva::TouchCorrection {

std::vector<SpeakerVoice> JoinChoice::targets(const std::vector<SpeakerVoice>& voices) const {
  std::vector<SpeakerVoice> offered;
  for (const auto& each : voices)
    if (!voice || each.speaker.id != *voice) offered.push_back(each);
  return offered;
}

}  // namespace tolva::TouchCorrection
