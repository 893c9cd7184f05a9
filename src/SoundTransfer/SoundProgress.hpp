#pragma once
#include <cstdint>
#include <map>

#include "Records/SoundState.hpp"
#include "SoundTransfer/SoundActivity.hpp"
#include "TolvaCore/Uuid.hpp"

namespace tolva::SoundTransfer {

// The published state of sound transfer: what it is doing or waiting for,
// the current sending effort and every recording that has parts.
struct SoundProgress {
  using Activity = SoundActivity;

  // One recording's sound, with the bytes of a part moving now added.
  struct Recording {
    Records::SoundState state = Records::SoundState::here;
    std::int64_t partCount = 0;
    std::int64_t partsHere = 0;
    std::int64_t partsInCloud = 0;
    std::int64_t byteCount = 0;
    std::int64_t bytesHere = 0;
    std::int64_t bytesInCloud = 0;

    bool operator==(const Recording&) const = default;
  };

  Activity activity = Activity::idle;
  std::int64_t recordingsToSend = 0;  // recordings of the current sending effort
  std::int64_t recordingsSent = 0;    // of those, with every part in the cloud
  std::int64_t bytesToSend = 0;
  std::int64_t bytesSent = 0;
  std::int64_t bytesInCloud = 0;  // of every recording with parts
  std::map<TolvaCore::Uuid, Recording> recordings;

  bool operator==(const SoundProgress&) const = default;
};

}  // namespace tolva::SoundTransfer
