#include "TouchCorrection/SpeakerVoice.hpp"

#include <algorithm>

namespace tolva::TouchCorrection {

using TolvaCore::SpeakerID;

std::map<SpeakerID, double> SpeakerVoice::secondsBySpeaker(const ReviewUI::ReviewTranscript& transcript) {
  std::map<SpeakerID, double> seconds;
  for (const auto& segment : transcript.segments())
    if (segment.speaker) seconds[*segment.speaker] += std::max(0.0, segment.endSeconds - segment.startSeconds);
  return seconds;
}

std::map<SpeakerID, double> SpeakerVoice::sharesBySpeaker(const ReviewUI::ReviewTranscript& transcript) {
  auto shares = secondsBySpeaker(transcript);
  double total = 0;
  for (const auto& [speaker, seconds] : shares) total += seconds;
  if (!(total > 0)) return {};
  for (auto& [speaker, seconds] : shares) seconds /= total;
  return shares;
}

std::vector<SpeakerVoice> SpeakerVoice::voices(const ReviewUI::ReviewTranscript& transcript,
                                               const std::map<SpeakerID, SpeakerID>& probablySameAs) {
  const auto seconds = secondsBySpeaker(transcript);
  const auto shares = sharesBySpeaker(transcript);
  const auto find = [](const auto& map, SpeakerID id) -> std::optional<typename std::decay_t<decltype(map)>::mapped_type> {
    const auto found = map.find(id);
    if (found == map.end()) return std::nullopt;
    return found->second;
  };
  std::vector<SpeakerVoice> voices;
  for (const auto& speaker : transcript.speakers)
    voices.push_back({speaker, find(shares, speaker.id).value_or(0), find(seconds, speaker.id).value_or(0),
                      find(probablySameAs, speaker.id)});
  return voices;
}

}  // namespace tolva::TouchCorrection
