#include "SyncUI/SyncProblemCardContent.hpp"

#include "SettingsUI/SettingsStrings.hpp"

namespace tolva::SyncUI {

namespace {

using SettingsUI::localized;
using SettingsUI::localizedFormat;
using Action = SyncProblemAction::Kind;
using Button = SyncProblemCardContent::Button;
using Tone = SyncProblemCardContent::Tone;

Button button(const char* title, Action action, bool prominent = false) {
  return {localized(title), {action, {}}, prominent};
}

struct Content {
  DeviceKind kind;

  SyncProblemCardContent operator()(const StorageFull& problem) const {
    return {Tone::caution,
            localized("iCloud storage is full"),
            storageFullText(problem.recordingsOnThisDeviceOnly, kind),
            std::nullopt,
            {button("Manage storage", Action::manageStorage, true),
             button("Sync transcripts only", Action::syncTranscriptsOnly)}};
  }
  SyncProblemCardContent operator()(const SignedOut&) const {
    return {Tone::plain,
            localized("Signed out of iCloud"),
            signedOutText(kind),
            std::nullopt,
            {button("Open Settings", Action::openSettings)}};
  }
  SyncProblemCardContent operator()(const DifferentAccount&) const {
    return {Tone::plain,
            localized("A different Apple Account"),
            localizedFormat("This library belongs to another account. %@ will not mix them or upload it to the new one "
                            "unless you say so.",
                            {"Tolva"}),
            std::nullopt,
            {button("Keep here, no sync", Action::keepWithoutSync),
             button("Move to this account", Action::moveToThisAccount)}};
  }
  SyncProblemCardContent operator()(const ChangedOnTwoDevices& change) const {
    const auto places = std::to_string(change.places);
    return {Tone::plain,
            localized("Changed on two devices"),
            changedOnTwoDevicesText(change.recordingTitle, change.otherDevice, kind),
            localizedFormat("Both sets of corrections were kept; in %lld places they differ and the later one is shown.",
                            {places}),
            {{localizedFormat("Review the %lld places", {places}), {Action::reviewChanges, change.recordingID}, false}}};
  }
};

}  // namespace

std::string SyncProblemCardContent::fullMessage() const {
  return followUp ? localizedFormat("%@ %@", {message, *followUp}) : message;
}

SyncProblemCardContent problemCardContent(const SyncProblem& problem, DeviceKind kind) {
  return std::visit(Content{kind}, problem);
}

}  // namespace tolva::SyncUI
