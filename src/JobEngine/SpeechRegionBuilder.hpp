#pragma once
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/SpeakerTurn.hpp"
#include "TolvaCore/SpeechRegion.hpp"
#include "TolvaCore/Timeline.hpp"
#include "TolvaCore/VADOperatingPoint.hpp"

#include <vector>

// Speech regions from the detector's per-frame probabilities, confirmed
// against strict speech and speaker turns, and the probabilities moved onto
// the energy frames. Pure functions of their arguments: they never fail and
// may run on any thread. Durations are seconds, positions ticks.
namespace tolva::JobEngine::SpeechRegionBuilder {

using TolvaCore::SpeechRegion;
using TolvaCore::Ticks;

struct Settings {
  float threshold = 0;             // a frame is speech when its probability is above
  double minimumSpeechSeconds = 0; // shorter runs of speech frames are dropped
  double paddingSeconds = 0;       // added before and after each region
  double mergeGapSeconds = 0;      // padded regions this close or closer merge

  bool operator==(const Settings&) const = default;
};

// The operating points: strict 0.9/0.25/0/0, permissive 0.25/0.06/0.4/1.0.
Settings settings(TolvaCore::VADOperatingPoint point);
// What the speech detection stage stores: the strict point, and the
// permissive threshold and minimum without padding or merging.
inline constexpr Settings storedStrict{0.9f, 0.25, 0, 0};
inline constexpr Settings storedPermissive{0.25f, 0.06, 0, 0};

// Frame i covers ticks from i × hopTicks. Each run of frames above the
// threshold (equal or NaN is not speech) becomes a region ending at the
// smaller of the run's end and totalTicks, kept when at least the minimum
// long, with the mean probability of its frames; then padded (within 0 and
// totalTicks) and merged across gaps up to the merge gap, keeping the
// larger probability. Empty for a hop or length below 1 or no
// probabilities. A run that starts at or after totalTicks is dropped.
std::vector<SpeechRegion> regions(const std::vector<float>& probabilities, Ticks hopTicks, Ticks totalTicks,
                                  const Settings& settings);
std::vector<SpeechRegion> regions(const std::vector<float>& probabilities, Ticks hopTicks, Ticks totalTicks,
                                  TolvaCore::VADOperatingPoint point);

// The candidates that last at least `keepSeconds` or lie within
// `reachSeconds` of an anchor (a strict region, or a turn of at least
// `turnSeconds`), unchanged and in their order.
std::vector<SpeechRegion> confirmedRegions(const std::vector<SpeechRegion>& candidates,
                                           const std::vector<SpeechRegion>& strict,
                                           const std::vector<TolvaCore::SpeakerTurn>& turns, double keepSeconds,
                                           double reachSeconds, double turnSeconds);

// The turns that last at least `minimumSeconds` or that a region overlaps
// (touching does not count), unchanged and in their order.
std::vector<TolvaCore::SpeakerTurn> confirmedTurns(const std::vector<TolvaCore::SpeakerTurn>& turns,
                                                   const std::vector<SpeechRegion>& regions, double minimumSeconds);

// The regions and the turns (as regions of probability 1) sorted by start,
// empty ones dropped, merged where the gap is at most `mergeGapSeconds`
// (with 0, touching and overlapping ones merge), keeping the larger
// probability.
std::vector<SpeechRegion> unionOf(const std::vector<SpeechRegion>& regions,
                                  const std::vector<TolvaCore::SpeakerTurn>& turns, double mergeGapSeconds);

// `features` with one speech probability per energy frame: that of the
// detector frame holding the energy frame's start (the last one past the
// end). `features` unchanged for a detector hop below 1, no probabilities or
// an energy hop below 1.
TolvaCore::FrameFeatures frameFeatures(const std::vector<float>& probabilities, Ticks hopTicks,
                                       const TolvaCore::FrameFeatures& features);

}  // namespace tolva::JobEngine::SpeechRegionBuilder
