#include "AudioIO/ResampledSource.hpp"

#include <algorithm>
#include <utility>

namespace tolva::AudioIO {

ResampledSource::ResampledSource(std::shared_ptr<TolvaCore::PCMSource> base, double sampleRate)
    : sampleRate_(sampleRate),
      base_(std::move(base)),
      kernel_(base_->sampleRate(), sampleRate),
      frameCount_(kernel_.outputFrames(base_->frameCount())) {}

std::vector<float> ResampledSource::readFrames(std::int64_t lower, std::int64_t upper) {
  const std::int64_t start = std::max<std::int64_t>(lower, 0);
  const std::int64_t end = std::min(upper, frameCount_);
  if (start >= end) return {};
  if (kernel_.passesThrough()) return base_->readFrames(start, end);

  const auto halfWidth = std::int64_t(kernel_.halfWidth);
  const std::int64_t first = start * kernel_.down / kernel_.up - halfWidth;
  const std::int64_t stop = (end - 1) * kernel_.down / kernel_.up + halfWidth + 1;
  std::vector<float> window(std::size_t(stop - first), 0.0f);
  const auto read = base_->readFrames(std::max<std::int64_t>(first, 0),
                                      std::min(stop, base_->frameCount()));
  const auto offset = std::size_t(std::max<std::int64_t>(-first, 0));
  std::copy_n(read.begin(), std::min(read.size(), window.size() - offset),
              window.begin() + std::ptrdiff_t(offset));

  std::vector<float> out(std::size_t(end - start));
  kernel_.render(window, first, start, out.size(), out.data());
  return out;
}

}  // namespace tolva::AudioIO
