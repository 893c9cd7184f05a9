#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

#include "Support/TempFolder.hpp"

namespace tolva::SpeakerSeparation::testing {

// The small random-weight models that tools/make-diarization-fixtures.py makes.
inline std::filesystem::path fixtureModels() {
  const char* root = std::getenv("TOLVA_SOURCE_DIR");
  return std::filesystem::path(root != nullptr ? root : TOLVA_SOURCE_DIR) / "tests" / "DiarizationRuntime" /
         "fixtures";
}

// A models folder of its own holding a copy of the fixture models in
// "speaker-diarization", for tests that change or remove files.
class ModelsFolder {
 public:
  ModelsFolder() {
    std::filesystem::copy(fixtureModels() / "speaker-diarization", path() / "speaker-diarization",
                          std::filesystem::copy_options::recursive);
  }
  const std::filesystem::path& path() const { return folder_.path(); }
  std::filesystem::path file(const char* name) const { return path() / "speaker-diarization" / name; }

 private:
  TempFolder folder_;
};

// Speech-like sound: a voiced tone whose pitch and loudness depend on `voice`.
inline std::vector<float> voicedSound(double seconds, int voice) {
  const auto count = static_cast<std::size_t>(seconds * 16000);
  std::vector<float> samples(count);
  const double pitch = 140.0 + 90.0 * voice;
  for (std::size_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / 16000.0;
    const double envelope = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (1.7 + voice) * t);
    samples[n] = static_cast<float>(envelope * (0.3 * std::sin(2 * std::numbers::pi * pitch * t) +
                                                0.15 * std::sin(2 * std::numbers::pi * 3.1 * pitch * t)));
  }
  return samples;
}

}  // namespace tolva::SpeakerSeparation::testing
