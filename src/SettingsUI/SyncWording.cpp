#include "SettingsUI/SyncWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsUI {

using DeviceCapacity::DeviceKind;

namespace {

std::string byKind(DeviceKind kind, const char* iPhone, const char* iPad, const char* mac) {
  switch (kind) {
    case DeviceKind::iPhone: return localized(iPhone);
    case DeviceKind::iPad: return localized(iPad);
    case DeviceKind::mac: break;
  }
  return localized(mac);
}

}  // namespace

std::optional<std::string> syncFailureMessage(SyncFailure failure) {
  switch (failure) {
    case SyncFailure::noConnection: return localized("There is no network connection. Try again when there is one.");
    case SyncFailure::iCloudUnavailable:
      return localizedFormat(
          "iCloud is not available. Check that you are signed in to iCloud and that iCloud is on for %@, then try again.",
          {"Tolva"});
    case SyncFailure::cancelled: return std::nullopt;
    case SyncFailure::failed: break;
  }
  return localized("That did not work. Try again in a moment.");
}

std::string thisDeviceOnlyText(DeviceKind kind) {
  return byKind(kind, "On this iPhone only", "On this iPad only", "On this computer only");
}

std::string deleteOnThisDeviceOnlyText(DeviceKind kind) {
  return byKind(kind, "Delete on this iPhone only", "Delete on this iPad only", "Delete on this computer only");
}

std::string leavingSyncText(DeviceKind kind) {
  return byKind(kind, "This iPhone leaves sync and is emptied. iCloud and your other devices keep everything.",
                "This iPad leaves sync and is emptied. iCloud and your other devices keep everything.",
                "This computer leaves sync and is emptied. iCloud and your other devices keep everything.");
}

}  // namespace tolva::SettingsUI
