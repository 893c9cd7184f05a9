#include "LanguagesUI/TranscribingDevices.hpp"

#include "DeviceCapacity/DeviceEligibility.hpp"
#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "SettingsUI/SettingsStrings.hpp"

#include <cmath>

namespace tolva::LanguagesUI {

using DeviceCapacity::DeviceTier;
using DeviceCapacity::TranscriptionBlocker;
using SettingsUI::localized;
using SettingsUI::localizedFormat;

std::vector<TranscribingDevice> otherDevices(const std::vector<TranscribingDevice>& devices) {
  std::vector<TranscribingDevice> others;
  for (const auto& device : devices)
    if (!device.isThisDevice) others.push_back(device);
  return others;
}

std::string tierText(DeviceTier tier) {
  switch (tier) {
    case DeviceTier::transcribes: return localized("Transcribes");
    case DeviceTier::transcribesSlowly: return localized("Transcribes slowly");
    case DeviceTier::readsAndRecordsOnly: break;
  }
  return localized("Reads and records only");
}

std::string standingText(const DeviceCapacity::DeviceAssessment& assessment) {
  const auto gigabytes = std::to_string(assessment.facts.gigabytes());
  auto minutes = [](double perHour) { return std::to_string(DeviceCapacity::ProcessingSpeed::displayMinutes(perHour)); };
  if (assessment.blocker) {
    const auto& reason = assessment.blocker->reason;
    if (std::holds_alternative<TranscriptionBlocker::NotEnoughMemory>(reason))
      return localizedFormat("%lld GB of memory, which is not enough for the speech model.", {gigabytes});
    if (const auto* slow = std::get_if<TranscriptionBlocker::TooSlow>(&reason))
      return localizedFormat("%lld GB of memory. An hour of recording would take about %lld minutes here.",
                             {gigabytes, minutes(slow->minutesPerHour)});
    return localizedFormat("%lld GB of memory, and no Neural Engine.", {gigabytes});
  }
  const auto& perHour = assessment.facts.minutesPerHour;
  if (perHour && std::isfinite(*perHour))
    return localizedFormat("%lld GB of memory. An hour of recording takes about %lld minutes here.",
                           {gigabytes, minutes(*perHour)});
  return localizedFormat("%lld GB of memory and a Neural Engine. Its speed is measured with the first transcript.",
                         {gigabytes});
}

std::string thisDeviceText(DeviceCapacity::DeviceKind kind) {
  switch (kind) {
    case DeviceCapacity::DeviceKind::iPhone: return localized("this iPhone");
    case DeviceCapacity::DeviceKind::iPad: return localized("this iPad");
    case DeviceCapacity::DeviceKind::mac: break;
  }
  return localized("this computer");
}

std::string transcribingExplanation() {
  return localizedFormat(
      "Speech is turned into text on the device itself, so the device needs enough memory and a chip made for it. %@ "
      "checks the device it runs on; there is no list of models.",
      {"Tolva"});
}

std::vector<std::string> transcribingRequirements() {
  return {SettingsUI::localizedNumber("At least %lld GB of memory", DeviceCapacity::DeviceEligibility::minimumGigabytes),
          localized("A Neural Engine, the part of the chip that runs speech models"),
          localized("Fast enough that an hour of recording takes less than an hour to transcribe")};
}

std::string cannotTranscribeNote() {
  return localized("A device that cannot transcribe still reads, plays, corrects, records and imports. With iCloud "
                   "sync on, a device of yours that can transcribe prepares the transcripts of what it records.");
}

}  // namespace tolva::LanguagesUI
