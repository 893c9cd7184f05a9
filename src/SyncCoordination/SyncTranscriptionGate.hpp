#pragma once
// Sync's say in transcription: whether this device may start transcribing a
// recording now, and whether the transcription begun here should go on. The
// job center holds the gate from its start; the coordinator puts the open
// library's record store into the shared Library when sync opens and takes
// it out when sync closes, and every holder sees the change at once.
#include "DeviceCapacity/DeviceEligibilityChecking.hpp"
#include "Records/RecordsStore.hpp"
#include "TolvaSync/TranscriptionGate.hpp"

#include <memory>
#include <mutex>

namespace tolva::SyncCoordination {

class SyncTranscriptionGate final : public TolvaSync::TranscriptionGate {
 public:
  // The open library's record store, none while sync is closed. The lock is
  // held only while the reference is read or replaced.
  class Library {
   public:
    std::shared_ptr<Records::RecordsStore> store() const;
    void setStore(std::shared_ptr<Records::RecordsStore> store);

   private:
    mutable std::mutex lock_;
    std::shared_ptr<Records::RecordsStore> store_;
  };

  SyncTranscriptionGate(std::shared_ptr<const DeviceCapacity::DeviceEligibilityChecking> eligibility,
                        std::shared_ptr<Library> library);

  // Never on a device that only reads and records. Without sync, yes.
  // Otherwise by the stored expectation: here yes, another device no, a
  // transcript already here yes only while the session's stage is before
  // readyForReview. Any failed read answers no.
  bool mayTranscribe(const TolvaCore::Uuid& session) override;
  // Without sync, yes; otherwise whether the expectation is here. Does not
  // depend on the device's assessment; a failed read answers no.
  bool shouldContinue(const TolvaCore::Uuid& session) override;

  const std::shared_ptr<const DeviceCapacity::DeviceEligibilityChecking>& eligibility() const { return eligibility_; }

 private:
  std::shared_ptr<const DeviceCapacity::DeviceEligibilityChecking> eligibility_;
  std::shared_ptr<Library> library_;
};

}  // namespace tolva::SyncCoordination
