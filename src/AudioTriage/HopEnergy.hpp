#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace tolva::AudioTriage {

// Sums of squares over consecutive hops of a fixed number of samples, so
// that a long recording keeps one value per hop rather than its samples.
class HopEnergy {
 public:
  // `hop` samples per hop, at least 1 (a programming error otherwise).
  explicit HopEnergy(std::int64_t hop);

  // Adds samples in order; a hop may be filled across several calls.
  void add(std::span<const double> samples);

  std::int64_t hop() const { return hop_; }
  // One sum of squares per completed hop, in order.
  const std::vector<double>& sums() const { return sums_; }
  // The sum of squares and the count of the hop being filled.
  double partial() const { return partial_; }
  std::int64_t filled() const { return filled_; }

 private:
  std::int64_t hop_;
  std::vector<double> sums_;
  double partial_ = 0;
  std::int64_t filled_ = 0;
};

}  // namespace tolva::AudioTriage
