#include "AudioIO/SoundFixtures.hpp"

#include <cmath>
#include <numbers>

#include "Support/FixtureCommand.hpp"

namespace tolva::AudioIOTests {

void speak(const std::filesystem::path& wav, const std::string& text) {
  runFixtureCommand("espeak-ng -v en -w '" + wav.string() + "' '" + text + "'");
}

std::vector<float> sine(double frequency, double rate, std::size_t frames, float amplitude) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
  }
  return samples;
}

}  // namespace tolva::AudioIOTests
