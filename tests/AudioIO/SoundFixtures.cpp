#include "AudioIO/SoundFixtures.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace tolva::AudioIOTests {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tolva-audio-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void run(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  ASSERT_EQ(status, 0) << command;
}

void speak(const std::filesystem::path& wav, const std::string& text) {
  run("espeak-ng -v en -w '" + wav.string() + "' '" + text + "'");
}

std::vector<float> sine(double frequency, double rate, std::size_t frames, float amplitude) {
  std::vector<float> samples(frames);
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * frequency * double(i) / rate));
  }
  return samples;
}

}  // namespace tolva::AudioIOTests
