#include "SyncCoordination/SyncTranscriptionGate.hpp"

namespace tolva::SyncCoordination {

using Expectation = Records::TranscriptExpectation;

std::shared_ptr<Records::RecordsStore> SyncTranscriptionGate::Library::store() const {
  std::lock_guard guard(lock_);
  return store_;
}

void SyncTranscriptionGate::Library::setStore(std::shared_ptr<Records::RecordsStore> store) {
  std::lock_guard guard(lock_);
  store_ = std::move(store);
}

SyncTranscriptionGate::SyncTranscriptionGate(
    std::shared_ptr<const DeviceCapacity::DeviceEligibilityChecking> eligibility, std::shared_ptr<Library> library)
    : eligibility_(std::move(eligibility)), library_(std::move(library)) {}

bool SyncTranscriptionGate::mayTranscribe(const TolvaCore::Uuid& session) {
  if (eligibility_->assess().tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly) return false;
  const auto store = library_->store();
  if (!store) return true;
  try {
    switch (store->transcriptExpectation(session).kind) {
      case Expectation::Kind::waiting: return false;
      case Expectation::Kind::here: return true;
      case Expectation::Kind::present: {
        const auto stored = store->session(session);
        return stored && stored->stage < TolvaCore::JobStage::readyForReview;
      }
    }
  } catch (const std::exception&) {
    // An answer that cannot be worked out is no: the job waits for the next ask.
  }
  return false;
}

bool SyncTranscriptionGate::shouldContinue(const TolvaCore::Uuid& session) {
  const auto store = library_->store();
  if (!store) return true;
  try {
    return store->transcriptExpectation(session).kind == Expectation::Kind::here;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace tolva::SyncCoordination
