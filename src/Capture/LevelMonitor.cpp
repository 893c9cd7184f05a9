#include "Capture/LevelMonitor.hpp"

#include "TolvaCore/Precondition.hpp"
#include "TolvaCore/Rounding.hpp"

#include <algorithm>

namespace tolva::Capture {
namespace {

std::int64_t windowCount(double span, double windowSeconds) {
  return std::max<std::int64_t>(1, TolvaCore::roundedToInt64(span / windowSeconds));
}

}  // namespace

LevelMonitor::LevelMonitor(double windowSeconds)
    : floorCapacity(windowCount(LevelThresholds::floorSeconds, windowSeconds)),
      floorWarmUp(windowCount(LevelThresholds::floorWarmUpSeconds, windowSeconds)),
      holdCapacity(windowCount(LevelThresholds::holdSeconds, windowSeconds)),
      minimumSpeech(windowCount(LevelThresholds::minimumSpeechSeconds, windowSeconds)),
      clippingHold(windowCount(LevelThresholds::clippingHoldSeconds, windowSeconds)) {}

float LevelMonitor::percentile(double p, std::vector<float> values) {
  TolvaCore::precondition(!values.empty(), "percentile of no values");
  std::sort(values.begin(), values.end());
  const auto last = std::int64_t(values.size()) - 1;
  const auto index = std::clamp<std::int64_t>(TolvaCore::roundedToInt64(p * double(last)), 0, last);
  return values[std::size_t(index)];
}

LevelState LevelMonitor::update(float rmsDB, float peakDB) {
  if (std::int64_t(floorHistory.size()) >= floorCapacity) floorHistory.pop_front();
  floorHistory.push_back(rmsDB);

  if (std::int64_t(floorHistory.size()) >= floorWarmUp)
    noiseFloorDB = percentile(LevelThresholds::floorPercentile, {floorHistory.begin(), floorHistory.end()});
  const bool isSpeech = noiseFloorDB && *noiseFloorDB + LevelThresholds::speechMarginDB < rmsDB;

  if (std::int64_t(recent.size()) >= holdCapacity) recent.pop_front();
  recent.push_back(Window{rmsDB, isSpeech});

  if (std::int64_t(recent.size()) == holdCapacity) {
    std::int64_t speechWindows = 0;
    float loudest = LevelThresholds::silenceFloorDB;
    for (const auto& window : recent) {
      if (!window.isSpeech) continue;
      loudest = speechWindows == 0 ? window.rmsDB : std::max(loudest, window.rmsDB);
      ++speechWindows;
    }
    if (speechWindows >= minimumSpeech)
      loudness = loudest < LevelThresholds::tooQuietDB ? LevelState::tooQuiet : LevelState::fine;
  }

  if (peakDB >= LevelThresholds::clippingPeakDB) {
    windowsSinceClip = 0;
    state = LevelState::clipping;
    return state;
  }
  if (windowsSinceClip) {
    const auto n = *windowsSinceClip + 1;
    if (n <= clippingHold) {
      windowsSinceClip = n;
      state = LevelState::clipping;
      return state;
    }
    windowsSinceClip.reset();
  }
  state = loudness;
  return state;
}

}  // namespace tolva::Capture
