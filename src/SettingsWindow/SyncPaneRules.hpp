#pragma once
// The sync pane's and the transcript wait note's rules and wording.
#include "DeviceCapacity/DeviceAssessment.hpp"

#include <optional>
#include <string>

namespace tolva::SettingsWindow {

// The switch by which this computer transcribes arrivals is offered while
// sync is on with the library key here, unless the computer only reads and
// records; one not assessed yet is offered it.
bool showsTranscribeArrivals(bool isOn, bool needsLibraryKey, std::optional<DeviceCapacity::DeviceTier> tier);

// Whether and for which device a recording waits for its transcript.
struct TranscriptWait {
  std::optional<std::string> deviceName;
  bool canTranscribeHere = false;
  bool operator==(const TranscriptWait&) const = default;
};

// The note's explanation: the named device prepares it, or any that can.
std::string transcriptWaitExplanation(const std::optional<std::string>& deviceName);

}  // namespace tolva::SettingsWindow
