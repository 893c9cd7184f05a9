#pragma once
#include "TolvaCore/FrameFeatures.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/Timeline.hpp"

namespace tolva::AudioTriage {

// Per-frame energies of a track on the 20 ms grid of the timeline.
namespace FrameAnalysis {

inline constexpr TolvaCore::Ticks hopTicks = 960;

// One level in dB (at least -120) per 20 ms frame of `source`, a short last
// frame included; no speech probabilities. Frames at a rate that does not
// divide evenly into 20 ms alternate between the two nearest whole lengths.
// Reports the fraction read after each block when `progress` is set. Passes
// the source's read failures on, with no partial result.
TolvaCore::FrameFeatures features(TolvaCore::PCMSource& source, const TolvaCore::ProgressHandler& progress = {});

}  // namespace FrameAnalysis

}  // namespace tolva::AudioTriage
