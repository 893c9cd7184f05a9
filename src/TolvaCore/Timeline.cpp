#include "TolvaCore/Timeline.hpp"

#include "TolvaCore/Precondition.hpp"
#include "TolvaCore/Rounding.hpp"

namespace tolva::TolvaCore::Timeline {

Ticks ticksFromSeconds(double seconds) {
  return roundedToInt64(seconds * static_cast<double>(ticksPerSecond));
}

double secondsFromTicks(Ticks ticks) {
  return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
}

Ticks ticksFromRecognitionSample(std::int64_t sample) {
  return checkedMultiply(sample, ticksPerRecognitionSample);
}

}  // namespace tolva::TolvaCore::Timeline
