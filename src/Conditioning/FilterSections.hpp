#pragma once
#include <vector>

#include "Conditioning/Biquad.hpp"
#include "TolvaCore/ConditioningPlan.hpp"

namespace tolva::Conditioning {

// The sections a plan asks for at `sampleRate`, in order: a second-order
// Butterworth high-pass (or, without one and with removeDC, a first-order
// 5 Hz DC blocker), then one notch per hum frequency. Frequencies not
// strictly between 0 and the Nyquist frequency are skipped.
std::vector<Biquad> filterSections(const TolvaCore::ConditioningPlan& plan, double sampleRate);

// The single designs, by the bilinear transform.
Biquad butterworthHighPass(double cornerHz, double sampleRate);
Biquad dcBlocker(double sampleRate);
Biquad notch(double frequencyHz, double sampleRate);

}  // namespace tolva::Conditioning
