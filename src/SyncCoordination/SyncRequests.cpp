#include "SyncCoordination/SyncCoordinator.hpp"

#include <algorithm>

namespace tolva::SyncCoordination {

using TolvaSync::SyncState;

SoundForPlayback SyncCoordinator::prepareSound(const TolvaCore::Uuid& recording) {
  const auto parts = openParts();
  if (!parts) return SoundForPlayback::ready;
  try {
    if (parts->store->soundState(recording) != Records::SoundState::inCloud) return SoundForPlayback::ready;
  } catch (const std::exception&) {
    return SoundForPlayback::ready;
  }
  try {
    const auto partsOfSound = parts->store->soundParts(recording);
    if (!partsOfSound.empty() &&
        std::all_of(partsOfSound.begin(), partsOfSound.end(), [](const auto& part) { return part.isHere; }))
      return SoundForPlayback::ready;
  } catch (const std::exception&) {
    // Unknown parts: fetching tells what is there.
  }
  // The sound is only in the cloud. Without a running sync it cannot come
  // here, and the sound files are not destroyed: say so rather than "ready".
  if (!TolvaSync::isSyncing(parts->engine->state())) return SoundForPlayback::noConnection;

  {
    std::lock_guard guard(lock_);
    fetching_.insert(recording);
  }
  updateMarks();
  auto answer = SoundForPlayback::ready;
  try {
    parts->sound->fetchSound(recording, std::nullopt);
  } catch (...) {
    answer = soundForPlayback(std::current_exception());
  }
  {
    std::lock_guard guard(lock_);
    fetching_.erase(recording);
  }
  updateMarks();
  return answer;
}

TranscriptWait SyncCoordinator::transcriptWait(const TolvaCore::Uuid& recording) {
  const auto parts = openParts();
  if (!parts || parts->engine->state() == SyncState::off) return std::nullopt;
  Records::TranscriptExpectation expectation;
  try {
    expectation = parts->store->transcriptExpectation(recording);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const bool readsOnly = setup_.eligibility->assess().tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly;
  using Kind = Records::TranscriptExpectation::Kind;
  switch (expectation.kind) {
    case Kind::waiting: {
      std::optional<std::string> name;
      if (expectation.waitingFor) name = expectation.waitingFor->name;
      return TranscriptWaiting{name, !readsOnly};
    }
    case Kind::present: return std::nullopt;
    case Kind::here: break;
  }
  if (!readsOnly) return std::nullopt;
  // This device cannot make it: name the transcribing device seen last.
  try {
    std::optional<Records::SyncDevice> chosen;
    for (const auto& device : parts->store->syncDevices()) {
      if (!device.transcribesArrivals || device.tier == Records::SyncDeviceTier::readsAndRecordsOnly) continue;
      if (!chosen || device.lastSeen.secondsSinceReferenceDate > chosen->lastSeen.secondsSinceReferenceDate)
        chosen = device;
    }
    if (chosen) return TranscriptWaiting{chosen->name, false};
  } catch (const std::exception&) {
    // Unnamed below.
  }
  return TranscriptWaiting{std::nullopt, false};
}

std::optional<SoundForPlayback> SyncCoordinator::transcribeHere(const TolvaCore::Uuid& recording) {
  const auto parts = openParts();
  if (!parts) return std::nullopt;
  if (setup_.eligibility->assess().tier == DeviceCapacity::DeviceTier::readsAndRecordsOnly) return std::nullopt;
  auto answer = SoundForPlayback::ready;
  try {
    parts->store->transcribeHere(recording);
    try {
      parts->sound->fetchSound(recording, std::nullopt);
    } catch (...) {
      answer = soundForPlayback(std::current_exception());
    }
  } catch (...) {
    answer = soundForPlayback(std::current_exception());
  }
  parts->engine->localChangesWaiting();
  checkResumePoints();
  return answer;
}

void SyncCoordinator::finishTurnOn(std::optional<TurnOnOutcome> outcome) {
  const auto adapter = this->adapter();
  if (!adapter) return;
  if (outcome == TurnOnOutcome::startedLibrary || outcome == TurnOnOutcome::joinedLibrary) {
    syncNow();
    return;
  }
  if (outcome == TurnOnOutcome::withoutSync && adapter->makeStatus().isOn) {
    try {
      adapter->turnOff(false);
    } catch (const std::exception&) {
      // Sync stays on; the settings show it.
    }
  }
  try {
    adapter->parts().engine->abandonStartedLibrary();
  } catch (const std::exception&) {
    // Nothing was begun, or its key could not be removed.
  }
  adapter->parts().pairing->close();
}

}  // namespace tolva::SyncCoordination
