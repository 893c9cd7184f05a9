#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "Conditioning/Biquad.hpp"
#include "Conditioning/SegmentedCascade.hpp"
#include "Conditioning/ConditioningStage.hpp"

namespace tolva::Conditioning {

// Filters forwards and then backwards so that nothing moves in time against
// the recording's clock. The forward pass runs on the stream in whole groups
// of the segmented cascade (the rest at the flush); the backward pass runs on
// chunks with `lookahead` extra samples, long enough (16 time constants of the
// slowest section, about 139 dB of decay) for its start-up error to die away
// before the samples it emits.
class ZeroPhaseFilter : public ConditioningStage {
 public:
  // Nullptr when `sections` is empty: there is nothing to filter.
  static std::unique_ptr<ZeroPhaseFilter> make(std::vector<Biquad> sections, double offset,
                                               double sampleRate);

  std::vector<float> process(std::span<const float> block) override;
  std::vector<float> flush() override;

  std::size_t chunk() const { return chunk_; }
  std::size_t lookahead() const { return lookahead_; }

  // Time constant in samples of a section's slowest pole; 0 when not decaying.
  static double timeConstant(const Biquad& section);

 private:
  ZeroPhaseFilter(std::vector<Biquad> sections, double offset, double sampleRate);
  // Runs the backward pass over the first `count` pending samples and
  // appends the first `emit` of them to `out`.
  void backward(std::size_t count, std::size_t emit, std::vector<float>& out);

  SegmentedCascade forward_;
  SegmentedCascade backward_;  // started afresh on each chunk
  double offset_;
  std::size_t chunk_ = 0;
  std::size_t lookahead_ = 0;
  // Input less the offset; the first `filtered_` samples have had the
  // forward pass.
  std::vector<double> pending_;
  std::size_t filtered_ = 0;
  std::vector<double> pass_;  // the lookahead, kept from the backward pass
};

}  // namespace tolva::Conditioning
