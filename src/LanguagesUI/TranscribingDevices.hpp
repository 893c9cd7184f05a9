#pragma once
// Which devices can transcribe: the requirements, this device's standing from
// its assessment, and what the owner's other synced devices can do.
#include "DeviceCapacity/DeviceAssessment.hpp"

#include <string>
#include <vector>

namespace tolva::LanguagesUI {

// What the screen reads of one device of the synced library.
struct TranscribingDevice {
  std::string id;
  std::string name;  // shown as given
  bool isThisDevice = false;
  DeviceCapacity::DeviceTier tier = DeviceCapacity::DeviceTier::transcribes;
  bool operator==(const TranscribingDevice&) const = default;
};

// The entries that are not this device, in order.
std::vector<TranscribingDevice> otherDevices(const std::vector<TranscribingDevice>& devices);

// "Transcribes", "Transcribes slowly", "Reads and records only".
std::string tierText(DeviceCapacity::DeviceTier tier);

// This device's memory, and why it cannot transcribe or how fast it does,
// with its real figures (whole gigabytes, minutes per hour in display rounding).
std::string standingText(const DeviceCapacity::DeviceAssessment& assessment);

// "this iPhone", "this iPad", "this computer".
std::string thisDeviceText(DeviceCapacity::DeviceKind kind);

// The screen's fixed texts.
std::string transcribingExplanation();
// The three requirements, in order: memory, the accelerator, speed.
std::vector<std::string> transcribingRequirements();
std::string cannotTranscribeNote();

}  // namespace tolva::LanguagesUI
