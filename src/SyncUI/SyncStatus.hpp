#pragma once
// The values in which the application speaks about sync: the published
// status with its problems, transfers and devices, and what a library found
// in the cloud looks like. Plain values with memberwise equality.
#include "DeviceCapacity/DeviceKind.hpp"
#include "DeviceCapacity/DeviceTier.hpp"
#include "SyncUI/SyncChoices.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/Uuid.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tolva::SyncUI {

struct SyncSizeEstimate {
  std::int64_t recordingsAndTranscriptsBytes = 0;
  std::int64_t transcriptsOnlyBytes = 0;
  std::optional<std::int64_t> iCloudFreeBytes;
  bool operator==(const SyncSizeEstimate&) const = default;
};

struct SyncLibrarySummary {
  int recordingCount = 0;
  int folderCount = 0;
  std::optional<TolvaCore::Date> lastChange;
  // Absent when the key is not here: device names travel sealed with it.
  std::optional<std::string> lastChangeDevice;
  bool keyIsOnThisDevice = false;
  bool operator==(const SyncLibrarySummary&) const = default;
};

// No library in the account (nullopt), or the one found.
using SyncLibraryLookup = std::optional<SyncLibrarySummary>;

struct SyncDevice {
  std::string id;  // upper-case UUID text
  std::string name;
  DeviceCapacity::DeviceKind kind = DeviceCapacity::DeviceKind::mac;
  DeviceCapacity::DeviceTier tier = DeviceCapacity::DeviceTier::transcribes;
  bool isThisDevice = false;
  bool transcribesForOtherDevices = false;
  bool operator==(const SyncDevice&) const = default;
};

struct SyncTransfer {
  enum class Direction { backingUp, receiving };
  enum class Hold { paused, waitingForWiFi, lowDataMode, offline };

  Direction direction = Direction::backingUp;
  int recordingsDone = 0;
  int recordingsTotal = 0;
  std::int64_t bytesDone = 0;
  std::int64_t bytesTotal = 0;
  std::optional<Hold> hold;  // absent while it runs

  // Bytes when a byte total is known (kept within 0…1), else recordings, else 0.
  double fraction() const;
  bool operator==(const SyncTransfer&) const = default;
};

// The small mark beside one recording.
struct SyncRecordingMark {
  enum class Kind {
    sending,
    waitingForWiFi,
    waitingForLowDataModeOff,
    waitingForConnection,
    soundInICloudOnly,
    downloading,
  };
  Kind kind = Kind::soundInICloudOnly;
  double fraction = 0;  // for sending and downloading only
  bool operator==(const SyncRecordingMark&) const = default;
};

struct ChangedOnTwoDevices {
  TolvaCore::Uuid recordingID;
  std::string recordingTitle;
  std::optional<std::string> otherDevice;
  int places = 0;
  bool operator==(const ChangedOnTwoDevices&) const = default;
};

struct StorageFull {
  int recordingsOnThisDeviceOnly = 0;
  bool operator==(const StorageFull&) const = default;
};
struct SignedOut {
  bool operator==(const SignedOut&) const = default;
};
struct DifferentAccount {
  bool operator==(const DifferentAccount&) const = default;
};
// A sync problem that needs the user, in the declared case order.
using SyncProblem = std::variant<StorageFull, SignedOut, DifferentAccount, ChangedOnTwoDevices>;

// What a problem card's button asks the sync service to do.
struct SyncProblemAction {
  enum class Kind { manageStorage, syncTranscriptsOnly, openSettings, keepWithoutSync, moveToThisAccount, reviewChanges };
  Kind kind = Kind::manageStorage;
  TolvaCore::Uuid recordingID;  // for reviewChanges only
  bool operator==(const SyncProblemAction&) const = default;
};

struct SyncStatus {
  bool isOn = false;
  SyncChoices choices;
  std::optional<TolvaCore::Date> lastSync;
  std::vector<SyncProblem> problems;  // the engine's problem first, then one per changed recording
  bool needsLibraryKey = false;
  std::optional<SyncTransfer> transfer;
  bool isWaitingForICloud = false;
  std::optional<std::int64_t> iCloudBytesUsed;
  std::vector<SyncDevice> devices;
  std::optional<int> recordingCount;
  bool mentionsPatientFiles = false;

  // The status of a device with sync off, shown wherever there is no sync model.
  static const SyncStatus& off();
  // On, with a problem, a transfer or a missing library key.
  bool hasStatusToShow() const;
  bool operator==(const SyncStatus&) const = default;
};

// The one sync card the library home shows.
using SyncHomeCard = std::variant<SyncProblem, SyncTransfer>;

// Nothing while sync is off; else the first problem; else the transfer unless
// the user hid its progress.
std::optional<SyncHomeCard> homeCard(const SyncStatus& status, bool isProgressHidden);

}  // namespace tolva::SyncUI
