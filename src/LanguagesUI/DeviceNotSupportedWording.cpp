#include "LanguagesUI/DeviceNotSupportedWording.hpp"

#include "DeviceCapacity/DeviceEligibility.hpp"
#include "DeviceCapacity/ProcessingSpeed.hpp"
#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::LanguagesUI {

using DeviceCapacity::DeviceKind;
using DeviceCapacity::TranscriptionBlocker;
using SettingsUI::localized;
using SettingsUI::localizedFormat;

namespace {

constexpr const char* productName = "Tolva";

// The three device variants of one text, picked by kind.
const char* byKind(DeviceKind kind, const char* iPhone, const char* iPad, const char* computer) {
  switch (kind) {
    case DeviceKind::iPhone: return iPhone;
    case DeviceKind::iPad: return iPad;
    case DeviceKind::mac: break;
  }
  return computer;
}

}  // namespace

std::optional<DeviceNotSupportedWording> DeviceNotSupportedWording::of(
    const DeviceCapacity::DeviceAssessment& assessment, bool isSyncOn, bool offersSync) {
  if (!assessment.blocker) return std::nullopt;
  return DeviceNotSupportedWording{assessment.facts.kind, *assessment.blocker, isSyncOn, offersSync};
}

std::string DeviceNotSupportedWording::headline() const {
  return localized(byKind(kind, "This iPhone can read and record, but not transcribe",
                          "This iPad can read and record, but not transcribe",
                          "This computer can read and record, but not transcribe"));
}

std::string DeviceNotSupportedWording::reason() const {
  if (const auto* memory = std::get_if<TranscriptionBlocker::NotEnoughMemory>(&blocker.reason)) {
    const auto key = byKind(kind,
                            "Turning speech into text on the device needs more memory than this iPhone has. %@ "
                            "checked: %lld GB here, and the speech model needs a device with at least %lld GB.",
                            "Turning speech into text on the device needs more memory than this iPad has. %@ "
                            "checked: %lld GB here, and the speech model needs a device with at least %lld GB.",
                            "Turning speech into text on the device needs more memory than this computer has. %@ "
                            "checked: %lld GB here, and the speech model needs a device with at least %lld GB.");
    const auto gigabytes = std::to_string(memory->gigabytes);
    const auto minimum = std::to_string(DeviceCapacity::DeviceEligibility::minimumGigabytes);
    return localizedFormat(key, {productName, gigabytes, minimum});
  }
  if (const auto* slow = std::get_if<TranscriptionBlocker::TooSlow>(&blocker.reason)) {
    const auto key = byKind(kind,
                            "%@ measured this iPhone: an hour of recording would take about %lld minutes to "
                            "transcribe here, longer than the recording itself.",
                            "%@ measured this iPad: an hour of recording would take about %lld minutes to "
                            "transcribe here, longer than the recording itself.",
                            "%@ measured this computer: an hour of recording would take about %lld minutes to "
                            "transcribe here, longer than the recording itself.");
    const auto minutes = std::to_string(DeviceCapacity::ProcessingSpeed::displayMinutes(slow->minutesPerHour));
    return localizedFormat(key, {productName, minutes});
  }
  return localized(byKind(kind,
                          "Turning speech into text on the device needs a Neural Engine, the part of the chip that "
                          "runs speech models, and this iPhone does not have one.",
                          "Turning speech into text on the device needs a Neural Engine, the part of the chip that "
                          "runs speech models, and this iPad does not have one.",
                          "Turning speech into text on the device needs a Neural Engine, the part of the chip that "
                          "runs speech models, and this computer does not have one."));
}

std::string DeviceNotSupportedWording::transcribeHereLine() const {
  return localized(byKind(kind, "Transcribe on this iPhone", "Transcribe on this iPad", "Transcribe on this computer"));
}

std::string DeviceNotSupportedWording::syncParagraph() const {
  if (isSyncOn)
    return localized(byKind(kind,
                            "iCloud sync is on, so recordings made on this iPhone are transcribed by a device of "
                            "yours that can transcribe.",
                            "iCloud sync is on, so recordings made on this iPad are transcribed by a device of "
                            "yours that can transcribe.",
                            "iCloud sync is on, so recordings made on this computer are transcribed by a device of "
                            "yours that can transcribe."));
  return localized(byKind(kind,
                          "Both need iCloud sync, which is how recordings and transcripts move between your devices. "
                          "Without sync, this iPhone records sound only.",
                          "Both need iCloud sync, which is how recordings and transcripts move between your devices. "
                          "Without sync, this iPad records sound only.",
                          "Both need iCloud sync, which is how recordings and transcripts move between your devices. "
                          "Without sync, this computer records sound only."));
}

std::string DeviceNotSupportedWording::continueTitle() const {
  return localized(!isSyncOn && offersSync ? "Continue with iCloud sync" : "Continue");
}

std::string DeviceNotSupportedWording::readsLine() {
  return localized("Read, search, play and correct transcripts from your other devices");
}

std::string DeviceNotSupportedWording::recordsLine() {
  return localized("Record and import here; a device that can transcribe prepares the transcript when the recording "
                   "reaches it");
}

}  // namespace tolva::LanguagesUI
