#pragma once
#include "SyncUI/SyncStatus.hpp"
#include "TolvaCore/Uuid.hpp"

#include <optional>

namespace tolva::LibraryFeed {

// What the library feed asks of sync. The application model does not yet
// hand out its sync status, transcript waits or recording marks, so the
// feed takes them through this interface; without sync it is `NoLibrarySync`.
class LibrarySync {
 public:
  virtual ~LibrarySync() = default;
  virtual bool isAvailable() const = 0;
  // Main thread.
  virtual SyncUI::SyncStatus status() const = 0;
  virtual std::optional<SyncUI::SyncRecordingMark> mark(const TolvaCore::Uuid& recording) const = 0;
  // Whether another device is expected to transcribe the recording. Blocks;
  // safe from any thread.
  virtual bool waitsForAnotherDevice(const TolvaCore::Uuid& recording) = 0;
};

class NoLibrarySync final : public LibrarySync {
 public:
  bool isAvailable() const override { return false; }
  SyncUI::SyncStatus status() const override { return SyncUI::SyncStatus::off(); }
  std::optional<SyncUI::SyncRecordingMark> mark(const TolvaCore::Uuid&) const override { return std::nullopt; }
  bool waitsForAnotherDevice(const TolvaCore::Uuid&) override { return false; }
};

}  // namespace tolva::LibraryFeed
