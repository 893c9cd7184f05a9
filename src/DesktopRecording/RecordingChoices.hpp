#pragma once
// The values a desktop recording is chosen and reported with.
#include "Capture/LevelReading.hpp"
#include "Capture/MacRecordingSource.hpp"
#include "TolvaCore/SessionType.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolva::DesktopRecording {

using Capture::MacRecordingSource;

enum class RecordingPermission { microphone, systemAudio };
enum class PermissionState { notAsked, allowed, refused };
// Where the computer's sound goes.
enum class AudioOutput { macSpeakers, headphones, unknown };

// One permission per recorded track, in track order.
std::vector<RecordingPermission> permissions(MacRecordingSource source);
bool usesMicrophone(MacRecordingSource source);
bool recordsSystemAudio(MacRecordingSource source);

// The expected speakers: exactly `count`, or none to detect them.
struct SpeakerHint {
  std::optional<std::int64_t> exactly;
  static SpeakerHint detect() { return {}; }
  bool operator==(const SpeakerHint&) const = default;
};

// An application whose sound can be recorded alone.
struct SoundApp {
  std::string id;  // compared with a tap target's application id
  std::string name;
  bool isWebContent = false;  // stands for the sound of browsers and web content
  bool isPlaying = false;
  bool operator==(const SoundApp&) const = default;
};

struct PatientFolder {
  TolvaCore::Uuid id;
  std::string name;
  TolvaCore::SessionType sessionType = TolvaCore::SessionType::individual;
  bool operator==(const PatientFolder&) const = default;
};

// One track's last level.
struct TrackLevel {
  float db = -120;
  Capture::LevelState state = Capture::LevelState::fine;
  bool operator==(const TrackLevel&) const = default;
};

struct TranscribingProgress {
  std::int64_t position = 0;
  std::int64_t total = 0;
  std::optional<std::int64_t> minutesLeft;
  bool operator==(const TranscribingProgress&) const = default;
};

}  // namespace tolva::DesktopRecording
