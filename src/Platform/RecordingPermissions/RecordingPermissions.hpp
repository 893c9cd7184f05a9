#pragma once

namespace tolva::Platform {

// The sounds a recording may take.
enum class RecordedSound { microphone, applications };

// What the desktop answers when asked whether we may record a sound.
// `noSoundService`: nothing to ask, as when PipeWire is not running.
enum class PermissionAnswer { notAsked, allowed, denied, noSoundService };

// Whether the desktop lets us record each sound, and the way to change it.
class RecordingPermissions {
 public:
  virtual ~RecordingPermissions() = default;
  virtual PermissionAnswer answer(RecordedSound sound) = 0;
  // Opens the desktop's sound settings, or does nothing when it has none.
  virtual void openSoundSettings() = 0;
};

}  // namespace tolva::Platform
