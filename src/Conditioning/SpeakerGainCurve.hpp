#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "TolvaCore/SpeakerID.hpp"
#include "TolvaCore/SpeakerTurn.hpp"

namespace tolva::Conditioning {

// A per-sample gain in dB that is flat while one speaker talks and moves with
// a short raised-sine ramp where the talker changes; where speakers overlap
// the smaller gain holds. Silence between turns of one speaker keeps that
// speaker's gain.
struct SpeakerGainCurve {
  struct Step {
    std::int64_t at = 0;  // sample index where the change is halfway
    float deltaDB = 0;

    bool operator==(const Step&) const = default;
  };

  std::vector<Step> steps;    // in increasing position
  std::vector<float> levels;  // levels[0] before the first step, then after each step
  std::int64_t ramp = 2;      // samples each change takes

  // The curve for sound at `sampleRate` from speaker turns (in ticks) and
  // per-speaker gains in dB (a speaker not in the map counts as 0 dB). Turns
  // shorter than minimumTurnSeconds never move the gain. None when no turn
  // counts or every gain is 0.
  static std::optional<SpeakerGainCurve> make(const std::vector<TolvaCore::SpeakerTurn>& turns,
                                              const std::map<TolvaCore::SpeakerID, double>& gains,
                                              double sampleRate);

  // The curve in dB for `count` samples from sample index `from`.
  std::vector<float> values(std::int64_t from, std::size_t count) const;
};

}  // namespace tolva::Conditioning
