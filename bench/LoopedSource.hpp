#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "TolvaCore/PCMSource.hpp"

// A long track made of one short stretch of sound, repeated: an hour of input
// without an hour of memory.
class LoopedSource final : public tolva::TolvaCore::PCMSource {
 public:
  LoopedSource(std::vector<float> loop, double rate, std::int64_t frames)
      : loop_(std::move(loop)), rate_(rate), frames_(frames) {}
  double sampleRate() const override { return rate_; }
  std::int64_t frameCount() const override { return frames_; }
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override {
    const std::int64_t start = std::max<std::int64_t>(lower, 0);
    const std::int64_t end = std::min(upper, frames_);
    std::vector<float> out(std::size_t(std::max<std::int64_t>(end - start, 0)));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = loop_[std::size_t(start + std::int64_t(i)) % loop_.size()];
    return out;
  }

 private:
  std::vector<float> loop_;
  double rate_;
  std::int64_t frames_;
};
