#include "RecordingControl/RecordingControls.hpp"

#include <algorithm>

namespace tolva::RecordingControl {

RecordingControls RecordingControls::of(const Modes::ModePolicy& policy) {
  const bool chapters = std::ranges::find(policy.markerKinds, TolvaCore::Marker::Kind::chapter) != policy.markerKinds.end();
  return {policy.markerKinds, chapters, policy.placement};
}

}  // namespace tolva::RecordingControl
