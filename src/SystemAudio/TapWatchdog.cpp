#include "SystemAudio/TapWatchdog.hpp"

#include <cmath>

namespace tolva::SystemAudio {

TapWatchdog::Decision TapWatchdog::observe(const Observation& observation) {
  const double t = observation.time;
  if (observation.frames <= 0) {
    if (t - lastBuffer < configuration.stallSeconds) return {hearing, std::nullopt};
    if (stallRebuilds < configuration.maxStallRebuilds) {
      ++stallRebuilds;
      return {hearing, RebuildReason{RebuildReason::Kind::noBuffers}};
    }
    hearing = Hearing::stalled;
    return {hearing, std::nullopt};
  }
  lastBuffer = t;
  stallRebuilds = 0;
  if (!rateWindowStart) {
    rateWindowStart = t;
    rateWindowFrames = 0;
  } else {
    rateWindowFrames += observation.frames;
    const double length = t - *rateWindowStart;
    if (length >= configuration.rateWindowSeconds) {
      const auto frames = rateWindowFrames;
      rateWindowStart = t;
      rateWindowFrames = 0;
      if (nominalRate > 0) {
        const double measured = double(frames) / length;
        if (std::abs(measured / nominalRate - 1) > configuration.rateTolerance)
          return {hearing, RebuildReason{RebuildReason::Kind::wrongRate, measured}};
      }
    }
  }
  if (observation.heardSound) {
    hearing = Hearing::hearing;
    silentSince.reset();
    silenceRebuilds = 0;
    return {hearing, std::nullopt};
  }
  if (!observation.othersPlaying) {
    hearing = Hearing::nothingPlaying;
    silentSince.reset();
    return {hearing, std::nullopt};
  }
  if (!silentSince) silentSince = t;
  if (t - *silentSince < configuration.silenceSeconds) {
    if (hearing == Hearing::nothingPlaying) hearing = Hearing::waiting;
    return {hearing, std::nullopt};
  }
  hearing = Hearing::notHearing;
  if (silenceRebuilds < configuration.maxSilenceRebuilds) {
    ++silenceRebuilds;
    silentSince.reset();
    return {hearing, RebuildReason{RebuildReason::Kind::silentWhileOthersPlay}};
  }
  return {hearing, std::nullopt};
}

void TapWatchdog::restart(double rate, double now) {
  nominalRate = rate;
  lastBuffer = now;
  rateWindowStart.reset();
  rateWindowFrames = 0;
  silentSince.reset();
}

}  // namespace tolva::SystemAudio
