#include "SoundTransfer/UploadGate.hpp"

namespace tolva::SoundTransfer {

namespace {

constexpr double storageFullWait = 900;  // seconds

}  // namespace

std::optional<SoundActivity> UploadGate::blockingActivity(Platform::NetworkCondition network,
                                                          bool allowsMobileData) const {
  if (paused_) return SoundActivity::paused;
  if (!network.isConnected) return SoundActivity::offline;
  if (network.isConstrained) return SoundActivity::lowDataMode;
  if (network.isExpensive && !allowsMobileData) return SoundActivity::waitingForWiFi;
  // A refusal dated in the future (the clock was set back) holds too.
  if (storageFullAt_ && clock_.currentDate().secondsSince(*storageFullAt_) < storageFullWait)
    return SoundActivity::storageFull;
  return std::nullopt;
}

}  // namespace tolva::SoundTransfer
