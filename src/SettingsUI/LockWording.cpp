#include "SettingsUI/LockWording.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SettingsUI {

namespace {

std::string biometrySymbol(BiometryKind biometry) {
  switch (biometry) {
    case BiometryKind::faceID: return "faceid";
    case BiometryKind::touchID: return "touchid";
    case BiometryKind::opticID: return "opticid";
    case BiometryKind::none: break;
  }
  return "lock.open";
}

}  // namespace

std::optional<std::string> lockMessage(LockState state, BiometryKind biometry) {
  switch (state) {
    case LockState::locked:
    case LockState::unlocking: return std::nullopt;
    case LockState::failed:
      return localized("Unlocking did not succeed. Try again, or enter the computer's password when it is offered.");
    case LockState::biometryUnavailable:
      if (biometry == BiometryKind::none)
        return localized(
            "Face or fingerprint unlock is not set up on this computer. Unlock with the computer's password.");
      return localizedFormat("%@ is not available right now. Unlock with the computer's password.",
                             {biometryName(biometry)});
    case LockState::passcodeMissing:
      return localized("This computer no longer has a password, so the records cannot be opened. Set a password in the "
                       "computer's settings, then come back.");
    case LockState::keyMissing: break;
  }
  return localized(
      "The key that opens your recordings is not on this computer. It is kept only on the computer it was made on, so it "
      "does not come with a backup or from another computer, and it is erased when the password is turned off. What is "
      "stored here cannot be opened. Start over to use Tolva on this computer; with iCloud sync, what you synced comes "
      "back when you turn sync on.");
}

UnlockButton unlockButton(LockState state, BiometryKind biometry) {
  const bool enabled = state != LockState::unlocking;
  if (state == LockState::passcodeMissing || state == LockState::keyMissing)
    return {localized("Check again"), "lock.open", enabled};
  if (state == LockState::biometryUnavailable || biometry == BiometryKind::none)
    return {localized("Unlock with the passcode"), "lock.open", enabled};
  const char* key = state == LockState::unlocking ? "Waiting for %@" : "Unlock with %@";
  return {localizedFormat(key, {biometryName(biometry)}), biometrySymbol(biometry), enabled};
}

}  // namespace tolva::SettingsUI
