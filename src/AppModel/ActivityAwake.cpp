#include "AppModel/ActivityAwake.hpp"

#include <algorithm>

namespace tolva::AppModel {

void ActivityAwake::hold() {
  ++holders_;
  if (!activity_.isHeld()) activity_ = inhibitor_->hold("Recording or transcribing");
}

void ActivityAwake::release() {
  const auto before = holders_;
  holders_ = std::max<std::int64_t>(0, holders_ - 1);
  if (before <= 1) activity_.release();
}

}  // namespace tolva::AppModel
