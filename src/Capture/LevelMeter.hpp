#pragma once
#include "Capture/LevelReading.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolva::Capture {

// Cuts a stream of samples into fixed windows and reads the RMS and peak
// level of each full one; a partial window carries over between calls.
struct LevelMeter {
  std::int64_t windowFrames = 4800;
  float sumOfSquares = 0;
  float peak = 0;
  std::int64_t filled = 0;

  // Throws std::logic_error when windowFrames < 1.
  explicit LevelMeter(std::int64_t windowFrames);
  // windowFrames = max(1, sampleRate × windowSeconds rounded half away from zero).
  LevelMeter(double sampleRate, double windowSeconds);

  // One reading per window completed during the call, in order.
  std::vector<LevelReading> process(const float* samples, std::size_t count);
  void reset();

  // max(20 log10 x, -120) for x > 0; -120 for anything else, NaN included.
  static float decibels(float x);
};

}  // namespace tolva::Capture
