#pragma once
// The pieces of the sync status that follow from plain values: the choices
// from the stored sound settings, the problems, the transfer line and the
// device list.
#include "Records/SoundSettings.hpp"
#include "SoundTransfer/SoundProgress.hpp"
#include "SyncUI/SyncStatus.hpp"
#include "TolvaSync/SyncProblem.hpp"
#include "TolvaSync/SyncStart.hpp"
#include "TolvaSync/TwoDeviceChange.hpp"

#include <optional>
#include <vector>

namespace tolva::SyncCoordination {

SyncUI::SyncChoices choicesOf(const Records::SoundSettings& settings);
// The stored settings with the choices applied; transcribesArrivals is kept.
Records::SoundSettings settingsWith(Records::SoundSettings stored, const SyncUI::SyncChoices& choices);

// The engine's problem first (a missing key adds none: the status says it
// otherwise), then one per recording changed on two devices.
std::vector<SyncUI::SyncProblem> makeProblems(const std::optional<TolvaSync::SyncProblem>& problem,
                                              const std::vector<TolvaSync::TwoDeviceChange>& changes);

// Backing up while a sending effort has recordings; otherwise, on a device
// that keeps all sound, receiving while a recording in the cloud is not
// complete here; otherwise none.
std::optional<SyncUI::SyncTransfer> makeTransfer(const SoundTransfer::SoundProgress& progress, bool keepsAllSound);

SyncUI::SyncDevice deviceOf(const TolvaSync::SyncDeviceEntry& entry);

}  // namespace tolva::SyncCoordination
