#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "Conditioning/Biquad.hpp"
#include "Conditioning/BiquadCascade.hpp"

namespace tolva::Conditioning {

// The same filter as BiquadCascade, for long stretches: a section's
// recursion waits on its previous sample, so instead of one sample after
// another a group of `groupLength` samples is cut into `lanes` segments run
// side by side, each from a state of zero but the first. The start each
// segment missed is then added: the response of the state reached at its
// start with no input, a linear sum of two stored responses. The result
// equals the sample-by-sample one up to rounding (about 1e-15 relative).
// Samples after the last whole group run one by one, so the result depends
// only on where a call's block starts in the stream, and not on how the
// stream was cut into blocks if every block but the last is whole groups.
class SegmentedCascade {
 public:
  static constexpr std::size_t lanes = 8;
  // Not a multiple of 4 KB: segments that far apart would all fall in the
  // same cache sets and evict one another.
  static constexpr std::size_t segmentLength = 520;
  static constexpr std::size_t groupLength = lanes * segmentLength;

  // `sections` must not be empty (a programming error otherwise).
  explicit SegmentedCascade(const std::vector<Biquad>& sections);

  // Filters `block` in place, continuing from the stored state.
  void filter(std::span<double> block);
  // The same over `block` read from its last sample to its first: what
  // filter() gives on the reversed block, reversed again.
  void filterBackwards(std::span<double> block);
  // Back to the state of a new stream.
  void reset();

  // A section with what its segments need: the outputs with no input from
  // the states (1, 0) and (0, 1) over one segment, and where those states
  // are after it (the columns of `afterSegment`).
  struct Section {
    Biquad coefficients;
    BiquadCascade::State state;
    std::vector<double> fromFirst, fromSecond;
    std::array<BiquadCascade::State, 2> afterSegment;
  };

 private:
  void run(std::span<double> block, bool backwards);

  std::vector<Section> sections_;
};

}  // namespace tolva::Conditioning
