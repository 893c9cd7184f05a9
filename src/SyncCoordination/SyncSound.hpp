#pragma once
// What sync coordination asks of the sound transfer of an open library.
#include "SoundTransfer/Published.hpp"
#include "SoundTransfer/SoundProgress.hpp"
#include "TolvaCore/StopToken.hpp"
#include "TolvaSync/SoundTransferring.hpp"

namespace tolva::SyncCoordination {

class SyncSound : public TolvaSync::SoundTransferring {
 public:
  // Runs rounds until none more was asked for; while one runs, asks for one
  // more and returns at once. `forgettingStorageFull` lets uploads try again
  // at once after a full cloud. Never fails.
  virtual void wake(bool forgettingStorageFull) = 0;
  // A round at once and one for every network change, until `stop`.
  virtual void watchNetwork(const TolvaCore::StopToken& stop) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual SoundTransfer::SoundProgress progress() const = 0;
  // The current progress first, then every change.
  virtual SoundTransfer::ProgressStream observeProgress() = 0;

  void run(bool retryingStorage) override { wake(retryingStorage); }
};

}  // namespace tolva::SyncCoordination
