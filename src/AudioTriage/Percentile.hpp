#pragma once
#include <span>

namespace tolva::AudioTriage {

// The p-th percentile (p in 0...100) of `values`, interpolated linearly
// between the two nearest ranks of the sorted values; -120 for no values.
// The median is p = 50.
double percentile(std::span<const double> values, double p);

}  // namespace tolva::AudioTriage
