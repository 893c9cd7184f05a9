#pragma once
#include "JobEngine/TrackConditioning.hpp"
#include "JobEngine/TriageAnalyzing.hpp"

#include <memory>

namespace tolva::JobEngine {

// The audio services a job measures and conditions sound with.
struct JobAudio {
  std::shared_ptr<TriageAnalyzing> triage;
  std::shared_ptr<TrackConditioning> conditioning;

  // The application's triage analyzer and conditioner.
  static JobAudio standard();
};

}  // namespace tolva::JobEngine
