#pragma once
#include <vector>

#include "Conditioning/Biquad.hpp"

namespace tolva::AudioTriage {

// The filter designs of the triage meters, as sections for
// Conditioning::BiquadCascade.
namespace BiquadDesigns {

// The K-weighting of ITU-R BS.1770 at `sampleRate`: the high shelf, then the
// high-pass.
std::vector<Conditioning::Biquad> kWeighting(double sampleRate);

// A Butterworth band-pass of `order` sections between `lowHz` and `highHz`,
// with unit gain at the geometric centre of the pre-warped edges. The high
// edge is held to 0.45 × sampleRate and the low edge to half the high one,
// so that a low rate still gets a usable band.
std::vector<Conditioning::Biquad> bandPass(int order, double lowHz, double highHz, double sampleRate);

// The magnitude of the sections' combined response at the normalised
// angular frequency `w` (radians per sample).
double magnitude(const std::vector<Conditioning::Biquad>& sections, double w);

}  // namespace BiquadDesigns

}  // namespace tolva::AudioTriage
