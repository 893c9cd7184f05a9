#pragma once
#include "TolvaCore/Uuid.hpp"

namespace tolva::TolvaSync {

// Whether this device transcribes a recording. Neither question fails: an
// answer that cannot be worked out is no.
class TranscriptionGate {
 public:
  virtual ~TranscriptionGate() = default;
  // May this device start transcribing the recording now.
  virtual bool mayTranscribe(const TolvaCore::Uuid& recording) = 0;
  // Should the transcription begun here go on.
  virtual bool shouldContinue(const TolvaCore::Uuid& recording) = 0;
};

}  // namespace tolva::TolvaSync
