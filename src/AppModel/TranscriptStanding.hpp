#pragma once
#include "DeviceCapacity/DeviceTier.hpp"
#include "Records/Session.hpp"

#include <optional>
#include <string>
#include <variant>

namespace tolva::AppModel {

// Another device is expected to transcribe a recording: its name when known,
// and whether this device could take the transcription over.
struct TranscriptWaiting {
  std::optional<std::string> deviceName;
  bool canTranscribeHere = false;
  bool operator==(const TranscriptWaiting&) const = default;
};

// Why the transcript of an unfinished recording is not ready.
struct TranscriptStanding {
  using Waiting = TranscriptWaiting;
  // Transcribed (or to be) on this device, or nothing to wait for.
  struct Here {
    bool operator==(const Here&) const = default;
  };
  // This device only reads and records.
  struct DeviceCannotTranscribe {
    bool operator==(const DeviceCannotTranscribe&) const = default;
  };
  // To be transcribed here, but its sound has not arrived.
  struct WaitingForSound {
    bool operator==(const WaitingForSound&) const = default;
  };
  std::variant<Waiting, Here, DeviceCannotTranscribe, WaitingForSound> value;
  bool operator==(const TranscriptStanding&) const = default;
};

// What the standing of one recording is decided from.
struct StandingFacts {
  std::optional<TranscriptWaiting> wait;  // from sync
  DeviceCapacity::DeviceTier tier = DeviceCapacity::DeviceTier::transcribes;
  bool isQueuedOrRunningHere = false;
  // None when the library is not open or the session cannot be read.
  std::optional<Records::Session> session;
  // Among this device's unfinished jobs (an unreadable list counts as yes).
  bool isUnfinishedHere = true;
};

// The first that holds: awaited from another device; this device cannot
// transcribe; a job here; nothing readable, ready for review or sound
// destroyed counts as here; an unfinished job here is here; else the sound
// is awaited.
TranscriptStanding decideStanding(const StandingFacts& facts);

}  // namespace tolva::AppModel
