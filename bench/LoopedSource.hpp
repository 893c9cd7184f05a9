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
    // Whole runs of the loop at a time, as a file reader would copy them.
    std::size_t from = std::size_t(start) % loop_.size();
    for (std::size_t i = 0; i < out.size();) {
      const std::size_t run = std::min(out.size() - i, loop_.size() - from);
      std::copy_n(loop_.begin() + std::ptrdiff_t(from), run, out.begin() + std::ptrdiff_t(i));
      i += run;
      from = 0;
    }
    return out;
  }

 private:
  std::vector<float> loop_;
  double rate_;
  std::int64_t frames_;
};
