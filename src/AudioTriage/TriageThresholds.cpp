#include "AudioTriage/TriageThresholds.hpp"

namespace tolva::AudioTriage {

const std::set<std::string>& TriageThresholds::lossyCodecs() {
  static const std::set<std::string> names{
      "aac",  "mp3", "mp2",  "mp1",       "opus",      "vorbis",       "amr_nb", "amr_wb",
      "wmav2", "ac3", "eac3", "pcm_mulaw", "pcm_alaw", "adpcm_ima_qt", "ilbc",
  };
  return names;
}

}  // namespace tolva::AudioTriage
