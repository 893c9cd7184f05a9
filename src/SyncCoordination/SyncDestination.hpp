#pragma once
// What sync tells the rest of the application about one place or one
// recording: where an action on the sync status leads, whether a transcript
// is awaited from another device, and whether a recording's sound can be
// played here.
#include "TolvaCore/Uuid.hpp"

#include <exception>
#include <optional>
#include <string>
#include <variant>

namespace tolva::SyncCoordination {

struct SyncDestination {
  enum class Kind { recording, iCloudStorage, systemSettings };
  Kind kind = Kind::systemSettings;
  TolvaCore::Uuid recording;  // for `recording` only

  static SyncDestination showing(const TolvaCore::Uuid& recording) { return {Kind::recording, recording}; }
  bool operator==(const SyncDestination& other) const {
    return kind == other.kind && (kind != Kind::recording || recording == other.recording);
  }
};

// The transcript is expected from another device (named when known), or
// there is nothing to wait for (nullopt).
struct TranscriptWaiting {
  std::optional<std::string> deviceName;
  bool canTranscribeHere = false;
  bool operator==(const TranscriptWaiting&) const = default;
};
using TranscriptWait = std::optional<TranscriptWaiting>;

enum class SoundForPlayback {
  ready,
  notInICloud,   // the recording device has not sent it yet
  noConnection,  // bringing it here failed, for whatever reason
  damaged,       // it arrived damaged
};

// The answer for a failed sound fetch; never `ready`.
SoundForPlayback soundForPlayback(std::exception_ptr error);

}  // namespace tolva::SyncCoordination
