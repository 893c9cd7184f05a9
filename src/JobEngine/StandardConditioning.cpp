#include "JobEngine/StandardConditioning.hpp"

#include "Conditioning/Conditioner.hpp"
#include "Conditioning/ConditioningPlanner.hpp"

namespace tolva::JobEngine {

TolvaCore::ConditioningPlan StandardConditioning::plan(const TolvaCore::TriageReport& report) {
  return Conditioning::ConditioningPlanner::plan(report);
}

void StandardConditioning::condition(TolvaCore::PCMSource& source, const TolvaCore::ConditioningPlan& plan,
                                     const std::vector<TolvaCore::SpeakerTurn>& turns,
                                     const std::filesystem::path& output, const TolvaCore::ProgressHandler& progress) {
  Conditioning::Conditioner::run(source, plan, turns, output, progress);
}

}  // namespace tolva::JobEngine
