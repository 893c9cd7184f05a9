#pragma once
#include "SystemAudio/AudioProcess.hpp"

#include <vector>

namespace tolva::SystemAudio {

inline constexpr std::string_view safariBundleID = "com.apple.Safari";

// One application with sound processes, as the user chooses it for
// recording: its own processes and its helpers.
struct AudioApp {
  enum class Kind { app, safariAndWebContent };

  std::string id;  // the group key
  Kind kind = Kind::app;
  std::vector<AudioProcess> processes;  // ascending objectID

  bool isPlayingSound() const;
  std::vector<Platform::AudioObjectID> processObjectIDs() const;

  // The applications of every current process except our own, grouped and
  // ordered. Throws SystemAudioError when the process list cannot be read.
  static std::vector<AudioApp> all(const Platform::AudioHost& host);
  // Whether a process other than our own plays sound; false when the list
  // cannot be read.
  static bool othersArePlaying(const Platform::AudioHost& host);

  bool operator==(const AudioApp&) const = default;
};

}  // namespace tolva::SystemAudio
