#include "SyncCoordination/StatusParts.hpp"

namespace tolva::SyncCoordination {

using SoundTransfer::SoundActivity;
using SyncUI::SyncTransfer;

SyncUI::SyncChoices choicesOf(const Records::SoundSettings& settings) {
  return {settings.uploadsSound ? SyncUI::SyncContent::recordingsAndTranscripts : SyncUI::SyncContent::transcriptsOnly,
          settings.allowsMobileData,
          settings.keepsAllSound ? SyncUI::SoundFromOtherDevices::keepAll : SyncUI::SoundFromOtherDevices::whenPlayed};
}

Records::SoundSettings settingsWith(Records::SoundSettings stored, const SyncUI::SyncChoices& choices) {
  stored.uploadsSound = choices.content == SyncUI::SyncContent::recordingsAndTranscripts;
  stored.allowsMobileData = choices.sendsSoundOverMobileData;
  stored.keepsAllSound = choices.soundFromOtherDevices == SyncUI::SoundFromOtherDevices::keepAll;
  return stored;
}

std::vector<SyncUI::SyncProblem> makeProblems(const std::optional<TolvaSync::SyncProblem>& problem,
                                              const std::vector<TolvaSync::TwoDeviceChange>& changes) {
  using Kind = TolvaSync::SyncProblem::Kind;
  std::vector<SyncUI::SyncProblem> problems;
  if (problem) {
    switch (problem->kind) {
      case Kind::storageFull:
        problems.emplace_back(SyncUI::StorageFull{static_cast<int>(problem->recordingsOnThisDeviceOnly)});
        break;
      case Kind::signedOut: problems.emplace_back(SyncUI::SignedOut{}); break;
      case Kind::differentAccount: problems.emplace_back(SyncUI::DifferentAccount{}); break;
      case Kind::libraryKeyMissing: break;
    }
  }
  for (const auto& change : changes) {
    std::optional<std::string> other;
    if (change.otherDevice) other = change.otherDevice->name;
    problems.emplace_back(SyncUI::ChangedOnTwoDevices{change.recordingID, change.recordingTitle, std::move(other),
                                                      static_cast<int>(change.places)});
  }
  return problems;
}

namespace {
std::optional<SyncTransfer::Hold> holdOf(SoundActivity activity) {
  switch (activity) {
    case SoundActivity::waitingForWiFi: return SyncTransfer::Hold::waitingForWiFi;
    case SoundActivity::lowDataMode: return SyncTransfer::Hold::lowDataMode;
    case SoundActivity::offline: return SyncTransfer::Hold::offline;
    case SoundActivity::paused: return SyncTransfer::Hold::paused;
    case SoundActivity::idle:
    case SoundActivity::sending:
    case SoundActivity::interrupted:
    case SoundActivity::storageFull: return std::nullopt;
  }
  return std::nullopt;
}
}  // namespace

std::optional<SyncTransfer> makeTransfer(const SoundTransfer::SoundProgress& progress, bool keepsAllSound) {
  if (progress.recordingsToSend > 0) {
    return SyncTransfer{SyncTransfer::Direction::backingUp, static_cast<int>(progress.recordingsSent),
                        static_cast<int>(progress.recordingsToSend), progress.bytesSent, progress.bytesToSend,
                        holdOf(progress.activity)};
  }
  if (!keepsAllSound) return std::nullopt;
  SyncTransfer receiving{SyncTransfer::Direction::receiving, 0, 0, 0, 0, std::nullopt};
  bool incomplete = false;
  for (const auto& [id, recording] : progress.recordings) {
    if (recording.state != Records::SoundState::inCloud || recording.partCount <= 0) continue;
    ++receiving.recordingsTotal;
    if (recording.partsHere == recording.partCount) ++receiving.recordingsDone;
    if (recording.partsHere < recording.partCount) incomplete = true;
    receiving.bytesTotal += recording.byteCount;
    receiving.bytesDone += recording.bytesHere;
  }
  if (!incomplete) return std::nullopt;
  return receiving;
}

SyncUI::SyncDevice deviceOf(const TolvaSync::SyncDeviceEntry& entry) {
  using DeviceCapacity::DeviceKind;
  using DeviceCapacity::DeviceTier;
  const auto& device = entry.device;
  const auto kind = device.kind == "Mac" ? DeviceKind::mac : device.kind == "iPad" ? DeviceKind::iPad : DeviceKind::iPhone;
  const auto tier = device.tier == Records::SyncDeviceTier::transcribes         ? DeviceTier::transcribes
                    : device.tier == Records::SyncDeviceTier::transcribesSlowly ? DeviceTier::transcribesSlowly
                                                                               : DeviceTier::readsAndRecordsOnly;
  return {device.id.text(), device.name, kind, tier, entry.isThisDevice, device.transcribesArrivals};
}

}  // namespace tolva::SyncCoordination
