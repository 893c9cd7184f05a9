#pragma once
#include "Platform/AudioHost/AudioHost.hpp"

#include <optional>
#include <string>

namespace tolva::SystemAudio {

// One process that has opened sound on the machine.
struct AudioProcess {
  Platform::AudioObjectID objectID = 0;
  std::int32_t pid = 0;
  std::optional<std::string> bundleID;
  bool isRunningOutput = false;
  bool isRunningInput = false;

  // Runs output, and either is not a call service or also takes input: a
  // call service that only plays is the system's ringing, not the call.
  bool isPlayingSound() const;

  bool operator==(const AudioProcess&) const = default;
};

}  // namespace tolva::SystemAudio
