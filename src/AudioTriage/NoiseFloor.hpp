#pragma once
#include <span>
#include <vector>

namespace tolva::AudioTriage {

// The background level of a recording, taken from the quiet parts of it.
struct NoiseFloor {
  std::vector<double> chunkFloors;  // the 30 s chunk floors used, in order
  double floorDB = -120;
  double jumpDB = 0;  // largest change between consecutive chunk floors

  bool operator==(const NoiseFloor&) const = default;

  // The floor of speech-band window levels in dB, one per 10 ms. Each 30 s
  // chunk's floor is its 10th percentile; chunks that are mostly speech
  // (90 % or more of their windows active) are left out unless every chunk
  // is. No levels give -120 with a jump of 0.
  static NoiseFloor of(std::span<const double> levels);

  // Which windows hold sound: above their chunk's floor by 9 dB (windows
  // past the last whole chunk use the last floor), inner pauses under 30
  // windows filled, then active runs under 15 windows cleared. `chunkFloors`
  // has one floor per 3000 windows, at least one.
  static std::vector<bool> activity(std::span<const double> levels, std::span<const double> chunkFloors);
};

}  // namespace tolva::AudioTriage
