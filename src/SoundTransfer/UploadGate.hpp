#pragma once
#include <optional>

#include "Platform/NetworkConditions/NetworkCondition.hpp"
#include "SoundTransfer/SoundActivity.hpp"
#include "TolvaCore/Date.hpp"
#include "TolvaCore/WallClock.hpp"

namespace tolva::SoundTransfer {

// What holds uploads back: the user's pause, the network, and a full cloud
// for 900 seconds after it refused a part. Owned by the transfer and used on
// its executor only.
class UploadGate {
 public:
  explicit UploadGate(const TolvaCore::WallClock& clock) : clock_(clock) {}

  void pause() { paused_ = true; }
  // Lifts the pause and forgets a full cloud, so the user's resume tries at once.
  void resume() {
    paused_ = false;
    storageFullAt_.reset();
  }
  bool isPaused() const { return paused_; }

  // The cloud refused a part for want of space, now.
  void noteStorageFull() { storageFullAt_ = clock_.currentDate(); }
  void forgetStorageFull() { storageFullAt_.reset(); }

  // The first that applies: paused, offline, low data, waiting for Wi-Fi
  // (expensive without `allowsMobileData`), storage full; none otherwise.
  std::optional<SoundActivity> blockingActivity(Platform::NetworkCondition network, bool allowsMobileData) const;

 private:
  const TolvaCore::WallClock& clock_;
  bool paused_ = false;
  std::optional<TolvaCore::Date> storageFullAt_;
};

}  // namespace tolva::SoundTransfer
