#pragma once
#include "RecordingControl/RecorderController.hpp"
#include "RecordingControl/RecordingPlan.hpp"
#include "RecordingControl/RecordingSnapshot.hpp"
#include "TolvaCore/Date.hpp"

#include <filesystem>
#include <memory>

namespace tolva::RecordingControl {

// The one recording in progress: its plan, its folder, the controller that
// runs it and how it began. Fixed once made; main thread.
struct ActiveRecording {
  RecordingPlan plan;
  std::filesystem::path directory;  // segment files, journal and "plan.json"
  std::shared_ptr<RecorderController> controller;
  bool startedFromOutside = false;
  TolvaCore::Date startedAt;

  const TolvaCore::Uuid& id() const { return plan.id; }
  RecordingSnapshot snapshot() const { return RecordingSnapshot::of(*controller); }
};

}  // namespace tolva::RecordingControl
