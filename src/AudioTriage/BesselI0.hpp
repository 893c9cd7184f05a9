#pragma once

namespace tolva::AudioTriage {

// The modified Bessel function of the first kind and order 0, by its power
// series: the Kaiser window of the decimator and of the true-peak kernels.
double besselI0(double x);

}  // namespace tolva::AudioTriage
