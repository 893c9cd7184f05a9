#include "AppCore/InstalledPacks.hpp"

#include "DeviceCapacity/PackSpace.hpp"

#include <cmath>

namespace tolva::AppCore {

using LanguagePacks::LanguagePack;
using SettingsUI::DownloadStop;
using SettingsUI::PackDownloadError;

LanguagePacks::PackState InstalledPacks::state(const LanguagePack& pack) { return parts_.library->state(pack); }

void InstalledPacks::download(const LanguagePack& pack,
                              const std::function<void(const SettingsUI::PackDownloadProgress&)>& onProgress) {
  const auto total = downloadSize(pack);
  const auto free = parts_.freeSpace ? parts_.freeSpace() : std::nullopt;
  if (const auto shortfall = DeviceCapacity::PackSpace::shortfall(total, 0, free)) {
    const auto millions = [](std::int64_t bytes) { return std::llround(static_cast<double>(bytes) / 1e6); };
    parts_.diagnostics->record(AppServices::DiagnosticEvent::Kind::downloadRefusedForSpace, {}, {}, {},
                               millions(shortfall->neededBytes), nullptr, millions(shortfall->availableBytes));
    throw PackDownloadError(SettingsUI::NotEnoughSpace{shortfall->neededBytes, shortfall->availableBytes});
  }
  std::stop_token stop;
  {
    std::lock_guard guard(lock_);
    stop = stopSource_.get_token();
  }
  try {
    parts_.library->install(pack, *parts_.downloader, [&](double fraction) {
      if (onProgress) onProgress({fraction, total, std::nullopt});
    });
  } catch (const std::exception&) {
    // The screens word only why the download stopped; the cause went to the
    // connection memory.
    if (stop.stop_requested()) throw PackDownloadError(DownloadStop::cancelled);
    if (parts_.connection && parts_.connection->isOffline()) throw PackDownloadError(DownloadStop::noConnection);
    throw PackDownloadError(DownloadStop::failed);
  }
}

void InstalledPacks::cancel() {
  {
    std::lock_guard guard(lock_);
    stopSource_.request_stop();
    stopSource_ = {};
  }
  parts_.downloader->cancel();
}

void InstalledPacks::remove(const LanguagePack& pack) {
  parts_.library->remove(pack);
  if (parts_.speeds) parts_.speeds->remove(pack.id);
}

bool InstalledPacks::canPause(const LanguagePack& pack) const { return parts_.downloader->canPause(pack); }

std::optional<SettingsUI::UnfinishedDownload> InstalledPacks::unfinishedDownload(const LanguagePack& pack) {
  const auto transfers = parts_.downloader->transfers();
  if (!transfers || !std::holds_alternative<LanguagePacks::PackState::NotInstalled>(parts_.library->state(pack).value)) {
    return std::nullopt;
  }
  const auto state = transfers->state(pack.id);
  if (!state) return std::nullopt;
  return SettingsUI::UnfinishedDownload{state->isRunning, state->fraction};
}

void InstalledPacks::discardUnfinished(const LanguagePack& pack) {
  if (const auto transfers = parts_.downloader->transfers()) transfers->discard(pack.id);
  parts_.library->discardUnfinished(pack);
}

std::optional<DeviceCapacity::PackSpeed> InstalledPacks::speed(const LanguagePack& pack) const {
  if (!parts_.speeds) return std::nullopt;
  const auto record = parts_.speeds->record(pack.id);
  return record.check ? record.speed() : std::nullopt;
}

}  // namespace tolva::AppCore
