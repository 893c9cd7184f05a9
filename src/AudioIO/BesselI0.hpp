#pragma once

namespace tolva::AudioIO {

// The modified Bessel function of the first kind and order 0, by its power
// series in y = (x / 2)^2; the Kaiser windows of the resampler, the
// decimator and the true-peak kernels are made with it.
double besselI0OfQuarterSquare(double y);
inline double besselI0(double x) { return besselI0OfQuarterSquare((x / 2) * (x / 2)); }

}  // namespace tolva::AudioIO
