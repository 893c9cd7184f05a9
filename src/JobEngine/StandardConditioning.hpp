#pragma once
#include "JobEngine/TrackConditioning.hpp"

namespace tolva::JobEngine {

// The application's conditioning: the conditioning planner and the
// conditioner of the audio services.
class StandardConditioning final : public TrackConditioning {
 public:
  TolvaCore::ConditioningPlan plan(const TolvaCore::TriageReport& report) override;
  // Runs to its end once started: the job checks for cancellation between
  // stages, not inside a conditioning pass.
  void condition(TolvaCore::PCMSource& source, const TolvaCore::ConditioningPlan& plan,
                 const std::vector<TolvaCore::SpeakerTurn>& turns, const std::filesystem::path& output,
                 const TolvaCore::ProgressHandler& progress) override;
};

}  // namespace tolva::JobEngine
