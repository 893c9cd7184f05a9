#include "AudioTriage/BesselI0.hpp"

namespace tolva::AudioTriage {

double besselI0(double x) {
  const double quarterSquare = (x / 2) * (x / 2);
  double sum = 1;
  double term = 1;
  for (int k = 1; k <= 60; ++k) {
    term *= quarterSquare / (double(k) * double(k));
    sum += term;
    if (term < 1e-17 * sum) break;
  }
  return sum;
}

}  // namespace tolva::AudioTriage
