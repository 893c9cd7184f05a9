#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "TolvaCore/PCMSource.hpp"

namespace tolva::AudioIO {

// The sum of several sources of one rate (the tracks of a recording),
// hard-clipped to -1 ... 1. Immutable; as safe to read from several threads
// as its sources.
class MixedSource final : public TolvaCore::PCMSource {
 public:
  // `sources` must not be empty and must share the first one's rate (a
  // programming error otherwise: throws std::logic_error).
  explicit MixedSource(std::vector<std::shared_ptr<TolvaCore::PCMSource>> sources);

  double sampleRate() const override { return sampleRate_; }
  // The longest source's frame count.
  std::int64_t frameCount() const override { return frameCount_; }
  // Passes on the first read error of a source.
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override;

 private:
  std::vector<std::shared_ptr<TolvaCore::PCMSource>> sources_;
  double sampleRate_ = 0;
  std::int64_t frameCount_ = 0;
};

}  // namespace tolva::AudioIO
