#include "AudioTriage/FrameAnalysis.hpp"

#include <algorithm>
#include <cmath>

#include "AudioTriage/BlockReading.hpp"
#include "AudioTriage/Decibels.hpp"
#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioTriage {

namespace {

float frameLevel(double sum, std::int64_t count) { return float(powerDB(sum / double(count))); }

}  // namespace

TolvaCore::FrameFeatures FrameAnalysis::features(TolvaCore::PCMSource& source,
                                                 const TolvaCore::ProgressHandler& progress) {
  TolvaCore::FrameFeatures features{.hopTicks = hopTicks, .energyDB = {}, .speechProbability = {}};
  const std::int64_t total = source.frameCount();
  if (total <= 0) return features;
  TolvaCore::precondition(std::isfinite(source.sampleRate()) && source.sampleRate() > 0,
                          "frame analysis needs a positive, finite sample rate");

  // Boundaries are placed on the exact 20 ms grid so that frames stay on the
  // timeline even when a frame is not a whole number of samples.
  const double length = source.sampleRate() * double(hopTicks) / double(TolvaCore::Timeline::ticksPerSecond);
  std::int64_t boundary = std::max<std::int64_t>(std::int64_t(std::floor(length)), 1);
  std::int64_t position = 0;
  double sum = 0;
  std::int64_t count = 0;
  readInBlocks(source, [&](std::span<const float> block, std::int64_t read) {
    std::size_t at = 0;
    while (at < block.size()) {
      const std::size_t take = std::min<std::size_t>(block.size() - at, std::size_t(boundary - position));
      double part = 0;
      for (std::size_t i = at; i < at + take; ++i) part += double(block[i]) * double(block[i]);
      sum += part;
      count += std::int64_t(take);
      position += std::int64_t(take);
      at += take;
      if (position == boundary) {
        features.energyDB.push_back(frameLevel(sum, count));
        sum = 0;
        count = 0;
        const auto next = std::int64_t(std::floor(length * double(features.energyDB.size() + 1)));
        boundary = std::max(next, boundary + 1);
      }
    }
    if (progress) progress(double(read) / double(total));
  });
  if (count > 0) features.energyDB.push_back(frameLevel(sum, count));
  return features;
}

}  // namespace tolva::AudioTriage
