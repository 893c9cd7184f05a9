#pragma once
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>

namespace tolva::TolvaSync {

// What the transcription arbiter asks of the sound transfer.
class SoundTransferring {
 public:
  virtual ~SoundTransferring() = default;
  // Runs transfer rounds until none more was asked for; while a round runs,
  // asks for one more and returns at once. Never fails.
  virtual void run(bool retryingStorage) = 0;
  // Brings the first `count` sound parts of the recording (all with none) to
  // this device now. Throws the transfer's error.
  virtual void fetchSound(const TolvaCore::Uuid& recording, std::optional<std::int64_t> count) = 0;
};

}  // namespace tolva::TolvaSync
