#include "TolvaSync/TranscriptionArbiter.hpp"

namespace tolva::TolvaSync {

TranscriptionArbiter::TranscriptionArbiter(std::shared_ptr<Records::RecordsStore> store,
                                           std::shared_ptr<SoundTransferring> sound)
    : store_(std::move(store)), sound_(std::move(sound)) {}

bool TranscriptionArbiter::mayTranscribe(const TolvaCore::Uuid& recording) {
  try {
    return store_->transcriptExpectation(recording).kind == Records::TranscriptExpectation::Kind::here;
  } catch (const std::exception&) {
    // A device never transcribes on the strength of a failed read.
    return false;
  }
}

bool TranscriptionArbiter::shouldContinue(const TolvaCore::Uuid& recording) { return mayTranscribe(recording); }

Records::TranscriptExpectation TranscriptionArbiter::expectation(const TolvaCore::Uuid& recording) {
  return store_->transcriptExpectation(recording);
}

void TranscriptionArbiter::transcribeHere(const TolvaCore::Uuid& recording) {
  store_->transcribeHere(recording);
  sound_->fetchSound(recording, std::nullopt);
}

std::vector<TolvaCore::Uuid> TranscriptionArbiter::takeArrivals() {
  if (!store_->soundSettings().transcribesArrivals) return {};
  const auto arrivals = store_->arrivalsAwaitingTranscript();
  if (arrivals.empty()) return {};
  for (const auto& recording : arrivals) store_->transcribeHere(recording);
  sound_->run(false);
  return arrivals;
}

}  // namespace tolva::TolvaSync
