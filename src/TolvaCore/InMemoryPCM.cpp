#include "TolvaCore/InMemoryPCM.hpp"

#include <algorithm>

namespace tolva::TolvaCore {

std::vector<float> InMemoryPCM::readFrames(std::int64_t lower, std::int64_t upper) {
  lower = std::max<std::int64_t>(lower, 0);
  upper = std::min(upper, frameCount());
  if (lower >= upper) return {};
  return std::vector<float>(samples_.begin() + lower, samples_.begin() + upper);
}

}  // namespace tolva::TolvaCore
