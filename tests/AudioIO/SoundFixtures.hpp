#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tolva::AudioIOTests {

// Spoken English at 22,050 Hz, 16-bit mono WAVE, from espeak-ng.
void speak(const std::filesystem::path& wav, const std::string& text);

// A sine of `frequency` at `rate`, `frames` long, amplitude `amplitude`.
std::vector<float> sine(double frequency, double rate, std::size_t frames, float amplitude = 0.5f);

}  // namespace tolva::AudioIOTests
