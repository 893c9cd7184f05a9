#include "AudioTriage/BiquadDesigns.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace tolva::AudioTriage {

using Conditioning::Biquad;
using Complex = std::complex<double>;

std::vector<Biquad> BiquadDesigns::kWeighting(double sampleRate) {
  std::vector<Biquad> sections;
  {
    const double f0 = 1681.974450955533;
    const double q = 0.7071752369554196;
    const double vh = 1.5848647011308556;
    const double vb = 1.2587209302325617;
    const double k = std::tan(std::numbers::pi * f0 / sampleRate);
    const double a0 = 1 + k / q + k * k;
    sections.push_back(Biquad{.b0 = (vh + vb * k / q + k * k) / a0,
                              .b1 = 2 * (k * k - vh) / a0,
                              .b2 = (vh - vb * k / q + k * k) / a0,
                              .a1 = 2 * (k * k - 1) / a0,
                              .a2 = (1 - k / q + k * k) / a0});
  }
  {
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / sampleRate);
    const double a0 = 1 + k / q + k * k;
    // The reference design leaves this numerator unnormalised.
    sections.push_back(Biquad{.b0 = 1, .b1 = -2, .b2 = 1, .a1 = 2 * (k * k - 1) / a0, .a2 = (1 - k / q + k * k) / a0});
  }
  return sections;
}

namespace {

// The principal square root, with the sign of a zero imaginary part taken
// as positive.
Complex principalRoot(Complex z) {
  const double m = std::abs(z);
  const double re = std::sqrt((m + z.real()) / 2);
  const double im = std::sqrt(std::max((m - z.real()) / 2, 0.0));
  return {re, z.imag() < 0 ? -im : im};
}

Biquad bilinearSection(Complex pole, double sampleRate) {
  const Complex z = (2 * sampleRate + pole) / (2 * sampleRate - pole);
  return Biquad{.b0 = 1, .b1 = 0, .b2 = -1, .a1 = -2 * z.real(), .a2 = std::norm(z)};
}

}  // namespace

std::vector<Biquad> BiquadDesigns::bandPass(int order, double lowHz, double highHz, double sampleRate) {
  const double fs = sampleRate;
  const double high = std::min(highHz, 0.45 * fs);
  const double low = std::min(lowHz, high / 2);
  const double w1 = 2 * fs * std::tan(std::numbers::pi * low / fs);
  const double w2 = 2 * fs * std::tan(std::numbers::pi * high / fs);
  const double centreSquared = w1 * w2;
  const double bandwidth = w2 - w1;

  std::vector<Biquad> sections;
  for (int k = 0; k < order; ++k) {
    const double t = (order + 2 * k + 1) * std::numbers::pi / (2 * order);
    const double sine = std::sin(t);
    if (sine < -1e-12) continue;  // the conjugate of a pole already taken
    const Complex q = Complex(std::cos(t), sine) * (bandwidth / 2);
    const Complex r = principalRoot(q * q - centreSquared);
    if (std::abs(sine) < 1e-12) {
      const Complex s = q + r;
      sections.push_back(bilinearSection({s.real(), std::abs(s.imag())}, fs));
    } else {
      sections.push_back(bilinearSection(q + r, fs));
      sections.push_back(bilinearSection(q - r, fs));
    }
  }

  const double centre = 2 * std::atan(std::sqrt(centreSquared) / (2 * fs));
  const double scale = std::pow(1 / magnitude(sections, centre), 1.0 / order);
  for (Biquad& section : sections) {
    section.b0 *= scale;
    section.b2 *= scale;
  }
  return sections;
}

double BiquadDesigns::magnitude(const std::vector<Biquad>& sections, double w) {
  const Complex z1 = std::polar(1.0, -w);
  const Complex z2 = std::polar(1.0, -2 * w);
  double product = 1;
  for (const Biquad& s : sections) {
    product *= std::abs(s.b0 + s.b1 * z1 + s.b2 * z2) / std::abs(1.0 + s.a1 * z1 + s.a2 * z2);
  }
  return product;
}

}  // namespace tolva::AudioTriage
