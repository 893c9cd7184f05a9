#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Safetensors/SafetensorsFile.hpp"

namespace tolva::DiarizationRuntime::testing {

inline std::filesystem::path fixtures() {
    const char* root = std::getenv("TOLVA_SOURCE_DIR");
    return std::filesystem::path(root != nullptr ? root : TOLVA_SOURCE_DIR) / "tests" / "DiarizationRuntime" / "fixtures";
}

inline std::filesystem::path modelFolder() { return fixtures() / "speaker-diarization"; }

inline const Safetensors::SafetensorsFile& reference() {
    static const Safetensors::SafetensorsFile file(fixtures() / "reference.safetensors");
    return file;
}

// The same speech-like sound that tools/make-diarization-fixtures.py feeds
// the reference networks.
inline std::vector<float> testSignal(std::int64_t count, int variant) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    const double f0 = 180.0 + 60.0 * variant;
    for (std::int64_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / 16000.0;
        const double envelope = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * (1.3 + variant) * t);
        samples[static_cast<std::size_t>(n)] = static_cast<float>(
            envelope * (0.3 * std::sin(2 * std::numbers::pi * f0 * t) +
                        0.2 * std::sin(2 * std::numbers::pi * 2.7 * f0 * t + 0.5) +
                        0.05 * std::sin(2 * std::numbers::pi * 3100.0 * t)));
    }
    return samples;
}

// Largest absolute difference, failing the test on a size mismatch.
inline double maxDifference(const std::vector<float>& actual, const std::vector<float>& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    double worst = 0.0;
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        const double d = std::abs(static_cast<double>(actual[i]) - expected[i]);
        worst = std::isnan(d) ? INFINITY : std::max(worst, d);
    }
    return worst;
}

}  // namespace tolva::DiarizationRuntime::testing
