#include "Recognition/SpeedCheckAudio.hpp"

#include <cstdint>

namespace tolva::Recognition::SpeedCheckAudio {

std::vector<float> samples() {
  std::vector<float> signal(480000, 0.0f);
  std::uint64_t state = 0x0D1CE;
  auto draw = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>(state >> 40) / 16777216.0f - 0.5f;
  };
  for (float& sample : signal) {
    const float u1 = draw(), u2 = draw(), u3 = draw(), u4 = draw();
    sample = (((u1 + u2) + u3) + u4) * 0.003f;
  }
  return signal;
}

}  // namespace tolva::Recognition::SpeedCheckAudio
