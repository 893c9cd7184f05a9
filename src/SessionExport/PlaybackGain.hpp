#pragma once
#include <cmath>
#include <filesystem>
#include <vector>

// The fixed gain that lifts a quiet recording for listening, chosen from the
// recording itself, and the soft limiter that keeps the raised sound within
// full scale. Playback and the sound export apply the same gain and curve.
namespace tolva::SessionExport::PlaybackGain {

inline constexpr float targetLevel = -18;   // dBFS of the 90th-percentile sounding block
inline constexpr float maximumBoost = 36;   // dB
inline constexpr float soundingLevel = 0.00003f;
// Smaller gains are not worth applying.
inline constexpr float mixThreshold = 1.05f;

// The root mean square of every 0.4 s block of each file's sound, file after
// file, block after block; a file that cannot be read adds nothing (or only
// the blocks read before its failure). Reads every file: run it off the
// main thread. Never fails.
std::vector<float> blockLevels(const std::vector<std::filesystem::path>& files);

// The linear gain that brings the 90th-percentile sounding block to the
// target level, at most the maximum boost and never below 1.
float gain(const std::vector<float>& levels);

// Whether `gain` is to be applied at all.
inline bool isApplied(float gain) { return gain > mixThreshold; }

// The soft limiter: magnitudes up to 0.7 pass unchanged, larger ones bend
// towards 1.0 and never pass it, so a raised quiet recording never clips.
inline float limited(float x) {
  const float m = std::fabs(x);
  if (m <= 0.7f) return x;
  return std::copysign(0.7f + 0.3f * std::tanh((m - 0.7f) / 0.3f), x);
}

}  // namespace tolva::SessionExport::PlaybackGain
