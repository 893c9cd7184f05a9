#include "SettingsUI/PrivacyHome.hpp"

#include "SettingsUI/SettingsStrings.hpp"
#include "SettingsUI/SyncWording.hpp"

namespace tolva::SettingsUI {

std::string syncRowSubtitle(const PrivacySyncSummary& sync) {
  if (!sync.isOn) return localized("Off");
  return localized(sync.needsTheUser ? "On · needs you" : "On");
}

TitledRow unlockRow(BiometryKind biometry) {
  if (biometry == BiometryKind::none)
    return {localized("Unlock with the computer's password"),
            localized("Face or fingerprint unlock is not set up on this computer")};
  return {localizedFormat("Unlock with %@", {biometryName(biometry)}), localized("The computer's password works too")};
}

std::string autoLockLabel(AutoLockDelay delay) {
  if (delay == AutoLockDelay::immediately) return localized("Immediately on leaving");
  return localizedNumber("After %lld minutes", static_cast<long long>(delay));
}

std::string nameDisplayLabel(NameDisplay display) {
  return localized(display == NameDisplay::initialsOnly ? "Initials only" : "Full names");
}

std::string audioKeepingLabel(std::int64_t value) {
  if (value == RetentionSettings::keepForever) return localized("Never, keep them");
  return localizedNumber("%lld days after approval", value);
}

std::string transcriptKeepingLabel(std::int64_t value) {
  if (value == RetentionSettings::keepForever) return localized("Forever");
  return localizedNumber("%lld years", value);
}

std::string appUseSubtitle(bool therapy) {
  return localized(therapy ? "Therapy features on" : "Recording and transcription");
}

VoiceRow voiceRow(bool enrolsVoiceInSetup, const std::optional<std::string>& recordedOn) {
  VoiceRow row;
  row.title = localized(enrolsVoiceInSetup ? "Voice sample" : "Recognise my voice");
  if (recordedOn) {
    row.subtitle = localizedFormat("Recorded on %@", {*recordedOn});
    row.trailing = localized("Record again");
  } else {
    row.subtitle = localized(enrolsVoiceInSetup ? "Not recorded. Speakers are marked by hand."
                                                : "Optional. Tolva then marks which speaker is you.");
    row.trailing = localized("Record");
  }
  return row;
}

std::string documentsTitle(bool showsActivityLog) {
  return localized(showsActivityLog ? "Documents and log" : "Documents");
}

std::string deleteFootnote(bool syncIsOn) {
  return localized(syncIsOn ? "iCloud sync is on, so you choose how far the deletion goes."
                            : "Deletes every recording, transcript and folder from this computer.");
}

DeletionStart deletionStart(bool syncIsOn, bool hasChooseDeletionScope) {
  return syncIsOn && hasChooseDeletionScope ? DeletionStart::chooseScope : DeletionStart::confirm;
}

std::string deletionConfirmationMessage(bool syncIsOn, DeviceCapacity::DeviceKind kind) {
  std::vector<std::string> sentences{
      "Every recording, transcript and folder on this computer will be destroyed, together with your voice sample. This "
      "cannot be undone."};
  if (syncIsOn) sentences.push_back(leavingSyncText(kind));
  return joinedText(sentences);
}

}  // namespace tolva::SettingsUI
