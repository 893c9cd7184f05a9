#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tolva::AudioIOTests {

// A private temporary folder, removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Runs a shell command for making a fixture; fails the calling test when it
// does not succeed. Output is discarded.
void run(const std::string& command);

// Spoken English at 22,050 Hz, 16-bit mono WAVE, from espeak-ng.
void speak(const std::filesystem::path& wav, const std::string& text);

// A sine of `frequency` at `rate`, `frames` long, amplitude `amplitude`.
std::vector<float> sine(double frequency, double rate, std::size_t frames, float amplitude = 0.5f);

}  // namespace tolva::AudioIOTests
