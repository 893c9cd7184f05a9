#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "AudioIO/ResamplingKernel.hpp"
#include "TolvaCore/PCMSource.hpp"

namespace tolva::AudioIO {

// Any source read at another rate, with random access. Frame j of this
// source is the kernel's output j over the base's frames; its outputs equal
// those of a StreamResampler fed the whole base. Immutable; as safe to read
// from several threads as its base.
class ResampledSource final : public TolvaCore::PCMSource {
 public:
  ResampledSource(std::shared_ptr<TolvaCore::PCMSource> base, double sampleRate);

  double sampleRate() const override { return sampleRate_; }
  // ceil(base frames * up / down).
  std::int64_t frameCount() const override { return frameCount_; }
  // Frames [lower, upper) cut to [0, frameCount). Passes on the base's read
  // errors unchanged.
  std::vector<float> readFrames(std::int64_t lower, std::int64_t upper) override;

  const ResamplingKernel& kernel() const { return kernel_; }

 private:
  double sampleRate_;
  std::shared_ptr<TolvaCore::PCMSource> base_;
  ResamplingKernel kernel_;
  std::int64_t frameCount_;
};

}  // namespace tolva::AudioIO
