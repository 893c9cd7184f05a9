#include "AudioIO/BesselI0.hpp"

namespace tolva::AudioIO {

double besselI0OfQuarterSquare(double y) {
  double sum = 1;
  double term = 1;
  for (int k = 1; k <= 60; ++k) {
    term = term * y / (double(k) * double(k));
    sum += term;
    if (term < 1e-17 * sum) break;
  }
  return sum;
}

}  // namespace tolva::AudioIO
