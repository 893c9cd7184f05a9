#pragma once
#include "Modes/ModePolicy.hpp"
#include "Modes/PlacementAdvice.hpp"
#include "TolvaCore/Marker.hpp"

#include <vector>

namespace tolva::RecordingControl {

// Which controls a recording screen offers for a recording mode.
struct RecordingControls {
  std::vector<TolvaCore::Marker::Kind> markerKinds;  // one button per kind, in order
  bool showsChapters = false;                        // markerKinds holds `chapter`
  Modes::PlacementAdvice placement = Modes::PlacementAdvice::centreOfTable;

  static RecordingControls of(const Modes::ModePolicy& policy);
  bool operator==(const RecordingControls&) const = default;
};

}  // namespace tolva::RecordingControl
