#pragma once
#include <span>

namespace tolva::AudioTriage {

// The largest magnitude of `window` between its samples as well as at them:
// the sample peak raised by the three quarter-sample positions of a 32-tap
// Kaiser-windowed sinc interpolation (4× oversampling). Linear, not dB; 0 for
// an empty window. Windows of 31 samples or fewer give their sample peak.
float truePeak(std::span<const float> window);

}  // namespace tolva::AudioTriage
