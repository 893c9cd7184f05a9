#include "AudioIO/MixedSource.hpp"

#include <algorithm>
#include <utility>

#include "TolvaCore/Precondition.hpp"

namespace tolva::AudioIO {

MixedSource::MixedSource(std::vector<std::shared_ptr<TolvaCore::PCMSource>> sources)
    : sources_(std::move(sources)) {
  TolvaCore::precondition(!sources_.empty(), "a mix needs at least one source");
  sampleRate_ = sources_.front()->sampleRate();
  for (const auto& source : sources_) {
    TolvaCore::precondition(source->sampleRate() == sampleRate_, "mixed sources differ in rate");
    frameCount_ = std::max(frameCount_, source->frameCount());
  }
}

std::vector<float> MixedSource::readFrames(std::int64_t lower, std::int64_t upper) {
  const std::int64_t start = std::max<std::int64_t>(lower, 0);
  const std::int64_t end = std::min(upper, frameCount_);
  if (start >= end) return {};
  std::vector<float> out(std::size_t(end - start), 0.0f);
  for (const auto& source : sources_) {
    if (start >= source->frameCount()) continue;  // a shorter track has ended
    const auto part = source->readFrames(start, std::min(end, source->frameCount()));
    const std::size_t n = std::min(part.size(), out.size());
    for (std::size_t i = 0; i < n; ++i) out[i] += part[i];
  }
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
  return out;
}

}  // namespace tolva::AudioIO
