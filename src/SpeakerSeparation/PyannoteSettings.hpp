#pragma once
#include <cstdint>

#include "Platform/DiarizationRuntime/DiarizerConfiguration.hpp"
#include "TolvaCore/SpeakerCountHint.hpp"

namespace tolva::SpeakerSeparation {

// The separator's choices for the diarizer; everything else keeps the
// diarizer's own defaults.
struct PyannoteSettings {
  // Step between segmentation windows as a fraction of the window length.
  double stepRatio = 0.1;
  // The shortest stretch of a speaker that still gets an embedding.
  double minimumTurnSeconds = 0.0;
  // Segmentation windows run through the network at once.
  std::int64_t segmentationBatchSize = 8;

  static PyannoteSettings standard() { return {}; }
  // No setting is more accurate than the standard one with these networks.
  static PyannoteSettings maximumAccuracy() { return standard(); }

  bool operator==(const PyannoteSettings&) const = default;
};

// The diarizer's configuration for one call: no minimum run or pause, the
// settings' step, batch and turn length, the diarizer's own exclusive
// segments and per-window embeddings off, and the hint's counts for the
// clustering (an unknown hint leaves the clustering's defaults). Throws
// SpeakerSeparationError::invalidHint for exactly(n < 1) or between(lo, hi)
// unless 1 <= lo <= hi, and the diarizer's DiarizationError when it refuses
// the configuration.
DiarizationRuntime::DiarizerConfiguration diarizerConfiguration(const PyannoteSettings& settings,
                                                                const TolvaCore::SpeakerCountHint& hint);

}  // namespace tolva::SpeakerSeparation
