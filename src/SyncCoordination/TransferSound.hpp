#pragma once
// The sound transfer of an open library as sync coordination drives it.
#include "SoundTransfer/SoundTransfer.hpp"
#include "SyncCoordination/SyncBackend.hpp"
#include "SyncCoordination/SyncSound.hpp"

#include <memory>

namespace tolva::SyncCoordination {

class TransferSound final : public SyncSound {
 public:
  explicit TransferSound(std::shared_ptr<SoundTransfer::SoundTransfer> transfer) : transfer_(std::move(transfer)) {}

  void wake(bool forgettingStorageFull) override { transfer_->wake(forgettingStorageFull); }
  void watchNetwork(const TolvaCore::StopToken& stop) override { transfer_->watchNetwork(stop); }
  void pause() override { transfer_->pause(); }
  void resume() override { transfer_->resume(); }
  SoundTransfer::SoundProgress progress() const override { return transfer_->progress(); }
  SoundTransfer::ProgressStream observeProgress() override { return transfer_->observeProgress(); }
  void fetchSound(const TolvaCore::Uuid& recording, std::optional<std::int64_t> count) override {
    transfer_->fetchSound(recording, count);
  }

  // The maker the application uses: a SoundTransfer over the backend's sound
  // database and network.
  static std::shared_ptr<SyncSound> make(
      std::shared_ptr<Records::RecordsStore> store, std::shared_ptr<TolvaSync::SyncEngine> engine,
      const SyncBackend& backend, std::function<std::filesystem::path(const TolvaCore::Uuid&, const std::string&)> fileURL,
      std::shared_ptr<const TolvaCore::WallClock> clock) {
    return std::make_shared<TransferSound>(std::make_shared<SoundTransfer::SoundTransfer>(
        std::move(store), std::move(engine), backend.sound, backend.network, std::move(fileURL), std::move(clock)));
  }

 private:
  std::shared_ptr<SoundTransfer::SoundTransfer> transfer_;
};

}  // namespace tolva::SyncCoordination
