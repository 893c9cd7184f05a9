#pragma once
#include "Records/RecordsStore.hpp"
#include "TolvaSync/SoundTransferring.hpp"
#include "TolvaSync/TranscriptionGate.hpp"

#include <memory>
#include <vector>

namespace tolva::TolvaSync {

// Decides from the stored expectation whether this device transcribes a
// recording, takes recordings over, and claims the arrivals this device is
// set to transcribe. Keeps no state of its own; safe from any thread.
class TranscriptionArbiter final : public TranscriptionGate {
 public:
  TranscriptionArbiter(std::shared_ptr<Records::RecordsStore> store, std::shared_ptr<SoundTransferring> sound);

  // True exactly when the expectation is here; false when it cannot be read.
  bool mayTranscribe(const TolvaCore::Uuid& recording) override;
  bool shouldContinue(const TolvaCore::Uuid& recording) override;
  // The store's error passes on.
  Records::TranscriptExpectation expectation(const TolvaCore::Uuid& recording);
  // Takes the recording over, then fetches all its sound. A failed fetch
  // leaves the take-over in place.
  void transcribeHere(const TolvaCore::Uuid& recording);
  // When this device transcribes arrivals: takes every arrival awaiting a
  // transcript over, in order, runs the sound transfer and answers them.
  // The first store failure passes on; those taken before it stay taken.
  std::vector<TolvaCore::Uuid> takeArrivals();

 private:
  std::shared_ptr<Records::RecordsStore> store_;
  std::shared_ptr<SoundTransferring> sound_;
};

}  // namespace tolva::TolvaSync
