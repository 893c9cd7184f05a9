#include "Conditioning/FilterSections.hpp"

#include <cmath>
#include <numbers>

#include "Conditioning/ConditioningConstants.hpp"

namespace tolva::Conditioning {
namespace {
bool belowNyquist(double frequency, double sampleRate) {
  return frequency > 0 && frequency < sampleRate / 2;
}
}  // namespace

Biquad butterworthHighPass(double f, double fs) {
  const double k = std::tan(std::numbers::pi * f / fs);
  const double n = 1 / (k * k + std::numbers::sqrt2 * k + 1);
  return {n, -2 * n, n, 2 * (k * k - 1) * n, (k * k - std::numbers::sqrt2 * k + 1) * n};
}

Biquad dcBlocker(double fs) {
  const double k = std::tan(std::numbers::pi * ConditioningConstants::dcCornerHz / fs);
  return {1 / (k + 1), -1 / (k + 1), 0, (k - 1) / (k + 1), 0};
}

Biquad notch(double f, double fs) {
  const double w = 2 * std::numbers::pi * f / fs;
  const double t = std::tan(w / (2 * ConditioningConstants::notchQ));
  const double n = 1 / (1 + t);
  return {n, -2 * std::cos(w) * n, n, -2 * std::cos(w) * n, 2 * n - 1};
}

std::vector<Biquad> filterSections(const TolvaCore::ConditioningPlan& plan, double sampleRate) {
  std::vector<Biquad> sections;
  if (plan.highPassHz && belowNyquist(*plan.highPassHz, sampleRate)) {
    sections.push_back(butterworthHighPass(*plan.highPassHz, sampleRate));
  } else if (plan.removeDC) {
    sections.push_back(dcBlocker(sampleRate));
  }
  for (double f : plan.notchFrequenciesHz) {
    if (belowNyquist(f, sampleRate)) sections.push_back(notch(f, sampleRate));
  }
  return sections;
}

}  // namespace tolva::Conditioning
