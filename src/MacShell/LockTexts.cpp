#include "MacShell/LockTexts.hpp"

#include "MacShell/MacShellStrings.hpp"

namespace tolva::MacShell {

std::optional<std::string> lockNote(LockState state, const std::string& language) {
  switch (state) {
    case LockState::locked:
    case LockState::unlocking: return std::nullopt;
    case LockState::failed: return localized("Tolva was not unlocked. Try again.", language);
    case LockState::biometryUnavailable:
      return localized("Touch ID cannot be used right now. Unlock with the computer's password.", language);
    case LockState::passcodeMissing:
      return localized(
          "This computer has no password, so the key that opens your recordings cannot be used. Set a password in the "
          "system settings, then try again.",
          language);
    case LockState::keyMissing:
      return localized(
          "The key that opens your recordings is not on this computer. It is kept only on the computer it was made "
          "on, so it does not come with a backup or from another computer. What is stored here cannot be opened. "
          "Start over to use Tolva on this computer; with iCloud sync, what you synced comes back when you turn sync "
          "on.",
          language);
  }
  return std::nullopt;
}

std::optional<std::string> unlockLabel(LockState state, BiometryKind biometry, const std::string& language) {
  if (state == LockState::unlocking) return std::nullopt;
  if (state == LockState::passcodeMissing || state == LockState::keyMissing) return localized("Check Again", language);
  return localized(biometry == BiometryKind::touchID ? "Unlock with Touch ID" : "Unlock with Password", language);
}

}  // namespace tolva::MacShell
