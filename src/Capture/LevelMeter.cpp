#include "Capture/LevelMeter.hpp"

#include "TolvaCore/Precondition.hpp"
#include "TolvaCore/Rounding.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::Capture {

LevelMeter::LevelMeter(std::int64_t windowFrames) : windowFrames(windowFrames) {
  TolvaCore::precondition(windowFrames >= 1, "a level window holds at least one frame");
}

LevelMeter::LevelMeter(double sampleRate, double windowSeconds)
    : LevelMeter(std::max<std::int64_t>(1, TolvaCore::roundedToInt64(sampleRate * windowSeconds))) {}

float LevelMeter::decibels(float x) {
  if (!(x > 0)) return LevelThresholds::silenceFloorDB;
  return std::max(20.0f * std::log10(x), LevelThresholds::silenceFloorDB);
}

std::vector<LevelReading> LevelMeter::process(const float* samples, std::size_t count) {
  std::vector<LevelReading> readings;
  std::size_t at = 0;
  while (at < count) {
    const auto take = static_cast<std::size_t>(std::min<std::int64_t>(windowFrames - filled, std::int64_t(count - at)));
    float squares = 0;
    float largest = 0;
    for (std::size_t i = at; i < at + take; ++i) {
      squares += samples[i] * samples[i];
      largest = std::max(largest, std::fabs(samples[i]));
    }
    sumOfSquares += squares;
    peak = std::max(peak, largest);
    filled += std::int64_t(take);
    at += take;
    if (filled == windowFrames) {
      const float meanSquare = sumOfSquares / float(filled);
      const float rms = meanSquare > 0 ? decibels(std::sqrt(meanSquare)) : LevelThresholds::silenceFloorDB;
      readings.push_back(LevelReading{rms, decibels(peak)});
      reset();
    }
  }
  return readings;
}

void LevelMeter::reset() {
  sumOfSquares = 0;
  peak = 0;
  filled = 0;
}

}  // namespace tolva::Capture
