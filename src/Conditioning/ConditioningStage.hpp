#pragma once
#include <span>
#include <vector>

namespace tolva::Conditioning {

// A stateful stage of the conditioning chain. Over a run, the samples that
// `process` returns followed by those of the one `flush` after the last block
// are the stage's whole output, in order. Stages never fail; each belongs to
// one run and is not shared between threads.
class ConditioningStage {
 public:
  virtual ~ConditioningStage() = default;
  // Takes the next block; returns what can be emitted now (possibly nothing,
  // possibly a different count: filters and the limiter hold samples back).
  virtual std::vector<float> process(std::span<const float> block) = 0;
  // Returns everything still held. Called once, after the last block.
  virtual std::vector<float> flush() = 0;
};

}  // namespace tolva::Conditioning
