#pragma once
#include "AppCore/AppDiagnostics.hpp"
#include "AppCore/ConnectionMemory.hpp"
#include "AppCore/NetworkPackDownloader.hpp"
#include "AppCore/SpeedRecords.hpp"
#include "DeviceCapacity/PackSpeed.hpp"
#include "LanguagePacks/PackLibrary.hpp"
#include "SettingsUI/ServiceContracts.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

namespace tolva::AppCore {

// The application's pack library for the screens: the library, the network
// downloader, what the connection was last found to be, the free space and
// the stored speeds. Safe from any thread, as its parts are.
class InstalledPacks final : public SettingsUI::PackLibraryProviding {
 public:
  struct Parts {
    std::shared_ptr<LanguagePacks::PackLibrary> library;
    std::shared_ptr<NetworkPackDownloader> downloader;
    std::shared_ptr<ConnectionMemory> connection = nullptr;
    // The device's free bytes, none when unknown.
    std::function<std::optional<std::int64_t>()> freeSpace = {};
    std::shared_ptr<SpeedRecords> speeds = nullptr;
    // Where a download refused for space is logged.
    AppDiagnostics* diagnostics = &AppDiagnostics::shared();
  };

  explicit InstalledPacks(Parts parts) : parts_(std::move(parts)) {}

  LanguagePacks::PackState state(const LanguagePacks::LanguagePack& pack) override;

  // Throws SettingsUI::PackDownloadError: NotEnoughSpace before anything is
  // fetched when the pack does not fit; cancelled when the task was
  // cancelled, noConnection when the device is known to be offline, failed
  // otherwise.
  void download(const LanguagePacks::LanguagePack& pack,
                const std::function<void(const SettingsUI::PackDownloadProgress&)>& onProgress) override;

  // Removes the pack (failures pass on), then its stored speed.
  void remove(const LanguagePacks::LanguagePack& pack) override;
  bool canPause(const LanguagePacks::LanguagePack& pack) const override;
  std::optional<SettingsUI::UnfinishedDownload> unfinishedDownload(const LanguagePacks::LanguagePack& pack) override;
  void discardUnfinished(const LanguagePacks::LanguagePack& pack) override;

  std::optional<DeviceCapacity::PackSpeed> speed(const LanguagePacks::LanguagePack& pack) const;

  // Cancels the downloads that run now; each fails with `cancelled`.
  void cancel();

 private:
  Parts parts_;
  std::mutex lock_;
  std::stop_source stopSource_;
};

}  // namespace tolva::AppCore
