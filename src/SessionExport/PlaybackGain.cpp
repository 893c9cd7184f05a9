#include "SessionExport/PlaybackGain.hpp"

#include "AudioIO/AudioFileSource.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace tolva::SessionExport::PlaybackGain {

std::vector<float> blockLevels(const std::vector<std::filesystem::path>& files) {
  std::vector<float> levels;
  for (const auto& file : files) {
    try {
      AudioIO::AudioFileSource source(file);
      const auto block = std::max<std::int64_t>(static_cast<std::int64_t>(source.sampleRate() * 0.4), 1);
      for (std::int64_t start = 0; start < source.frameCount(); start += block) {
        const auto samples = source.readFrames(start, start + block);
        if (samples.empty()) break;
        float sum = 0;
        for (const float sample : samples) sum += sample * sample;
        levels.push_back(std::sqrt(sum / static_cast<float>(samples.size())));
      }
    } catch (const std::exception&) {
      // An unreadable file only ends its own measurement; the levels so far stay.
    }
  }
  return levels;
}

float gain(const std::vector<float>& levels) {
  std::vector<float> sounding;
  std::copy_if(levels.begin(), levels.end(), std::back_inserter(sounding), [](float l) { return l > soundingLevel; });
  if (sounding.empty()) return 1;
  std::sort(sounding.begin(), sounding.end());
  const auto n = sounding.size();
  const auto index = std::min(n - 1, static_cast<std::size_t>(0.9f * static_cast<float>(n)));
  const float boost = targetLevel - 20 * std::log10(sounding[index]);
  if (boost <= 0) return 1;
  return std::pow(10.0f, std::min(boost, maximumBoost) / 20);
}

}  // namespace tolva::SessionExport::PlaybackGain
