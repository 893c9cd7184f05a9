#pragma once
// What deleting everything asks, by whether sync is on, and the words of the
// sheet that asks it.
#include "SettingsUI/ServiceValues.hpp"
#include "SyncUI/DeviceWording.hpp"
#include "SyncUI/SyncProviding.hpp"
#include "SyncUI/SyncStatus.hpp"

#include <optional>
#include <string>

namespace tolva::SyncUI {

// With sync on the user chooses how far the deletion reaches; with sync off
// it concerns this device only and asks for a plain confirmation.
enum class DeletionPrompt { confirmOnThisDevice, chooseScope };

DeletionPrompt deletionPrompt(const SyncStatus& status);

// The reach a confirmed deletion has: the chosen one when the prompt asked
// for it, else this device only, so a scope left over from an earlier prompt
// never reaches the cloud after sync went off.
SyncDeletionScope scopeToDelete(DeletionPrompt prompt, SyncDeletionScope chosen);

struct DeletionSheetText {
  std::string title;
  std::string message;
  // The two choices, for `chooseScope` only.
  std::string everywhereDetail;
  std::string thisDeviceTitle;
  std::string thisDeviceDetail;
  // What cannot be undone, for the reach the deletion has.
  std::string warning;
  std::string authentication;
  std::string deleteTitle;
  bool operator==(const DeletionSheetText&) const = default;
};

DeletionSheetText deletionSheetText(DeletionPrompt prompt, SyncDeletionScope chosen,
                                    std::optional<int> recordingCount, DeviceKind kind,
                                    SettingsUI::BiometryKind biometry);

}  // namespace tolva::SyncUI
