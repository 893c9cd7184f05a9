#pragma once
// The small random-weight checkpoints and their float64 torch references,
// made by tools/make-whisper-fixtures.py.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace tolva::WhisperRuntime::testing {

inline std::filesystem::path fixtureFolder() {
  return std::filesystem::path(TOLVA_SOURCE_DIR) / "tests" / "WhisperRuntime" / "fixtures";
}

// The 2.5-second signal the references were computed from.
inline std::vector<float> testSignal() {
  std::vector<float> samples(40000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double n = static_cast<double>(i), pi = std::numbers::pi;
    samples[i] = static_cast<float>(0.4 * std::sin(2 * pi * 440 * n / 16000) +
                                    0.25 * std::sin(2 * pi * 1250 * n / 16000) * (0.5 + 0.5 * std::sin(2 * pi * 3 * n / 16000)) +
                                    0.05 * std::sin(2 * pi * 5100 * n / 16000));
  }
  return samples;
}

}  // namespace tolva::WhisperRuntime::testing
