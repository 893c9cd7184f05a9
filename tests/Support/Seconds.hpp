#pragma once
#include "TolvaCore/Timeline.hpp"

namespace testsupport {

// Test tables give times in seconds; this makes them exact ticks.
inline tolva::TolvaCore::Ticks t(double seconds) { return tolva::TolvaCore::Timeline::ticksFromSeconds(seconds); }

}  // namespace testsupport
