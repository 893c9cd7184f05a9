#include "AudioIO/StreamResampler.hpp"

#include <algorithm>

namespace tolva::AudioIO {

StreamResampler::StreamResampler(double fromRate, double toRate)
    : kernel(fromRate, toRate),
      pending(kernel.halfWidth, 0.0f),
      pendingStart(-std::int64_t(kernel.halfWidth)) {}

std::vector<float> StreamResampler::process(std::span<const float> block) {
  if (kernel.passesThrough()) return {block.begin(), block.end()};
  pending.insert(pending.end(), block.begin(), block.end());
  received += std::int64_t(block.size());
  // Frames whose right-hand context has fully arrived.
  const std::int64_t complete = received - std::int64_t(kernel.halfWidth);
  if (complete < 1) return {};
  return produceUpTo(kernel.outputFrames(complete));
}

std::vector<float> StreamResampler::flush() {
  if (kernel.passesThrough()) return {};
  pending.insert(pending.end(), kernel.halfWidth + 1, 0.0f);
  return produceUpTo(kernel.outputFrames(received));
}

std::vector<float> StreamResampler::produceUpTo(std::int64_t target) {
  const std::int64_t count = target - nextOutput;
  if (count < 1) return {};
  std::vector<float> out(static_cast<std::size_t>(count));
  kernel.render(pending, pendingStart, nextOutput, out.size(), out.data());
  nextOutput = target;
  const std::int64_t needed = target * kernel.down / kernel.up -
                              std::int64_t(kernel.halfWidth) - pendingStart;
  const auto drop = std::clamp<std::int64_t>(needed, 0, std::int64_t(pending.size()));
  pending.erase(pending.begin(), pending.begin() + drop);
  pendingStart += drop;
  return out;
}

}  // namespace tolva::AudioIO
