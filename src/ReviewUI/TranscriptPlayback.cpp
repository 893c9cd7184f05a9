#include "ReviewUI/TranscriptPlayback.hpp"

#include <array>
#include <cmath>

namespace tolva::ReviewUI {

void TranscriptPlayback::skip(double seconds) {
  double target = currentTime() + seconds;
  if (target < 0) target = 0;
  const double end = duration();
  if (end < target) target = end;
  seek(target);
}

double TranscriptPlayback::nextRate() const {
  static constexpr std::array<double, 5> speeds = {1, 1.25, 1.5, 2, 0.75};
  const double current = rate();
  for (std::size_t i = 0; i < speeds.size(); ++i)
    if (std::fabs(speeds[i] - current) < 0.01) return speeds[(i + 1) % speeds.size()];
  return 1;
}

void TranscriptPlayback::play(double fromSeconds) {
  seek(fromSeconds);
  play();
}

}  // namespace tolva::ReviewUI
