#include "AppModel/TranscriptStanding.hpp"

namespace tolva::AppModel {

TranscriptStanding decideStanding(const StandingFacts& facts) {
  if (facts.wait) return {*facts.wait};
  if (facts.tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly) return {TranscriptStanding::DeviceCannotTranscribe{}};
  if (facts.isQueuedOrRunningHere || !facts.session) return {TranscriptStanding::Here{}};
  const auto& session = *facts.session;
  if (session.stage == TolvaCore::JobStage::readyForReview || session.audioDestroyedAt || facts.isUnfinishedHere)
    return {TranscriptStanding::Here{}};
  return {TranscriptStanding::WaitingForSound{}};
}

}  // namespace tolva::AppModel
