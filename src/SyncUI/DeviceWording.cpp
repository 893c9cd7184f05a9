#include "SyncUI/DeviceWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"

#include <initializer_list>
#include <string_view>

namespace tolva::SyncUI {

namespace {

using SettingsUI::localizedFormat;

constexpr std::string_view productName = "Tolva";

struct ByKind {
  const char* iPhone;
  const char* iPad;
  const char* computer;
};

std::string worded(DeviceKind kind, ByKind keys, std::initializer_list<std::string_view> arguments = {}) {
  const char* key = keys.computer;
  if (kind == DeviceKind::iPhone) key = keys.iPhone;
  if (kind == DeviceKind::iPad) key = keys.iPad;
  return localizedFormat(key, arguments);
}

}  // namespace

std::string thisDeviceText(DeviceKind kind) { return worded(kind, {"this iPhone", "this iPad", "this computer"}); }

std::string needsKeyText(DeviceKind kind) {
  return worded(kind, {"This iPhone needs your key", "This iPad needs your key", "This computer needs your key"});
}

std::string syncOffText(DeviceKind kind) {
  return worded(kind, {"Off. Your library is on this iPhone only.", "Off. Your library is on this iPad only.",
                       "Off. Your library is on this computer only."});
}

std::string turningOffNoteText(DeviceKind kind) {
  return worded(kind,
                {"Turning sync off keeps everything on this iPhone and asks whether to remove the copy in iCloud.",
                 "Turning sync off keeps everything on this iPad and asks whether to remove the copy in iCloud.",
                 "Turning sync off keeps everything on this computer and asks whether to remove the copy in iCloud."});
}

std::string turnOffMessageText(DeviceKind kind) {
  return worded(kind, {"Everything stays on this iPhone. You can also remove the copy in iCloud; your other devices "
                       "then stop syncing and keep their own copies.",
                       "Everything stays on this iPad. You can also remove the copy in iCloud; your other devices "
                       "then stop syncing and keep their own copies.",
                       "Everything stays on this computer. You can also remove the copy in iCloud; your other "
                       "devices then stop syncing and keep their own copies."});
}

std::string storageFullText(int recordingsOnThisDeviceOnly, DeviceKind kind) {
  const auto count = std::to_string(recordingsOnThisDeviceOnly);
  return worded(kind,
                {"%lld recordings are on this iPhone only and are not backed up. Transcripts still sync.",
                 "%lld recordings are on this iPad only and are not backed up. Transcripts still sync.",
                 "%lld recordings are on this computer only and are not backed up. Transcripts still sync."},
                {count});
}

std::string signedOutText(DeviceKind kind) {
  return worded(kind, {"Sync is paused. Everything stays on this iPhone, and sync resumes when you sign in to the "
                       "same Apple Account.",
                       "Sync is paused. Everything stays on this iPad, and sync resumes when you sign in to the same "
                       "Apple Account.",
                       "Sync is paused. Everything stays on this computer, and sync resumes when you sign in to the "
                       "same Apple Account."});
}

std::string changedOnTwoDevicesText(const std::string& recordingTitle, const std::optional<std::string>& otherDevice,
                                    DeviceKind kind) {
  if (otherDevice) {
    return worded(kind,
                  {"“%@” was corrected on this iPhone and on %@ while apart.",
                   "“%@” was corrected on this iPad and on %@ while apart.",
                   "“%@” was corrected on this computer and on %@ while apart."},
                  {recordingTitle, *otherDevice});
  }
  return worded(kind,
                {"“%@” was corrected on this iPhone and on another device while apart.",
                 "“%@” was corrected on this iPad and on another device while apart.",
                 "“%@” was corrected on this computer and on another device while apart."},
                {recordingTitle});
}

std::string soundInICloudOnlyText(DeviceKind kind) {
  return worded(kind, {"Sound is in iCloud, not on this iPhone", "Sound is in iCloud, not on this iPad",
                       "Sound is in iCloud, not on this computer"});
}

std::string encryptedBeforeLeavingText(DeviceKind kind) {
  return worded(kind, {"Encrypted before it leaves this iPhone", "Encrypted before it leaves this iPad",
                       "Encrypted before it leaves this computer"});
}

std::string nothingLeavesUntilOnText(DeviceKind kind) {
  return worded(kind, {"Until you turn this on, nothing you record leaves this iPhone.",
                       "Until you turn this on, nothing you record leaves this iPad.",
                       "Until you turn this on, nothing you record leaves this computer."});
}

std::string patientFilesSyncText(DeviceKind kind) {
  const char* device = "Patient files sync too. Like everything else, they are encrypted on this device before they "
                       "are stored in your iCloud.";
  return worded(kind, {device, device,
                       "Patient files sync too. Like everything else, they are encrypted on this computer before they "
                       "are stored in your iCloud."});
}

std::string fullBackupEstimateText(const std::string& size, const std::optional<std::string>& free, DeviceKind kind) {
  if (free) {
    return worded(kind,
                  {"A full backup. About %@ of your iCloud storage for what is on this iPhone now; you have %@ free.",
                   "A full backup. About %@ of your iCloud storage for what is on this iPad now; you have %@ free.",
                   "A full backup. About %@ of your iCloud storage for what is on this computer now; you have %@ "
                   "free."},
                  {size, *free});
  }
  return worded(kind,
                {"A full backup. About %@ of your iCloud storage for what is on this iPhone now.",
                 "A full backup. About %@ of your iCloud storage for what is on this iPad now.",
                 "A full backup. About %@ of your iCloud storage for what is on this computer now."},
                {size});
}

std::string bringLibraryHereText(DeviceKind kind) {
  return worded(kind,
                {"This Apple Account already syncs %@ from another device. Bring the library to this iPhone?",
                 "This Apple Account already syncs %@ from another device. Bring the library to this iPad?",
                 "This Apple Account already syncs %@ from another device. Bring the library to this computer?"},
                {productName});
}

std::string foundOnThisDeviceText(DeviceKind kind) {
  return worded(kind, {"Found on this iPhone", "Found on this iPad", "Found on this computer"});
}

std::string startEmptyText(DeviceKind kind) {
  return worded(kind, {"Start empty on this iPhone, without sync", "Start empty on this iPad, without sync",
                       "Start empty on this computer, without sync"});
}

std::string keyNotReachedText(DeviceKind kind) {
  return worded(kind, {"The library is in iCloud, but its key has not reached this iPhone. That happens when iCloud "
                       "Keychain is off here, or has not caught up yet.",
                       "The library is in iCloud, but its key has not reached this iPad. That happens when iCloud "
                       "Keychain is off here, or has not caught up yet.",
                       "The library is in iCloud, but its key has not reached this computer. That happens when "
                       "iCloud Keychain is off here, or has not caught up yet."});
}

std::string withoutKeyText(DeviceKind kind) {
  return worded(kind,
                {"Without the key, nobody can open the library, and that includes Apple and Pellamy. You can still "
                 "use %@ on this iPhone without sync.",
                 "Without the key, nobody can open the library, and that includes Apple and Pellamy. You can still "
                 "use %@ on this iPad without sync.",
                 "Without the key, nobody can open the library, and that includes Apple and Pellamy. You can still "
                 "use %@ on this computer without sync."},
                {productName});
}

std::string useWithoutSyncText(DeviceKind kind) {
  return worded(kind,
                {"Use this iPhone without sync", "Use this iPad without sync", "Use this computer without sync"});
}

std::string deleteEverythingHereTitle(DeviceKind kind) {
  return worded(kind, {"Delete everything on this iPhone?", "Delete everything on this iPad?",
                       "Delete everything on this computer?"});
}

std::string deletedForGoodText(DeviceKind kind) {
  return worded(kind, {"Every recording and transcript on this iPhone is deleted for good. This cannot be undone.",
                       "Every recording and transcript on this iPad is deleted for good. This cannot be undone.",
                       "Every recording and transcript on this computer is deleted for good. This cannot be "
                       "undone."});
}

}  // namespace tolva::SyncUI
