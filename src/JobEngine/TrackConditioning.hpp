#pragma once
#include "TolvaCore/ConditioningPlan.hpp"
#include "TolvaCore/PCMSource.hpp"
#include "TolvaCore/ProgressHandler.hpp"
#include "TolvaCore/SpeakerTurn.hpp"
#include "TolvaCore/TriageReport.hpp"

#include <filesystem>
#include <vector>

namespace tolva::JobEngine {

// How the job turns a track's recorded sound into its 16 kHz working copy.
// Synchronous, on the job's executor.
class TrackConditioning {
 public:
  virtual ~TrackConditioning() = default;

  // The plan of a triage report; the same report always gives the same
  // plan. Never fails.
  virtual TolvaCore::ConditioningPlan plan(const TolvaCore::TriageReport& report) = 0;

  // Writes `source` conditioned by `plan` (its per-speaker gains over
  // `turns`) as a 16 kHz file at `output`. `progress` gets the fraction
  // done. Throws on a read or write failure.
  virtual void condition(TolvaCore::PCMSource& source, const TolvaCore::ConditioningPlan& plan,
                         const std::vector<TolvaCore::SpeakerTurn>& turns, const std::filesystem::path& output,
                         const TolvaCore::ProgressHandler& progress) = 0;
};

}  // namespace tolva::JobEngine
