#pragma once
// The interfaces through which the settings, setup and language screens reach
// the application core. Calls are blocking: the screens run them on the
// screen runtime's worker pool and take the answer back on the main thread.
#include "LanguagePacks/LanguagePack.hpp"
#include "LanguagePacks/PackState.hpp"
#include "SettingsUI/ServiceValues.hpp"

#include <functional>
#include <optional>
#include <stdexcept>

namespace tolva::SettingsUI {

class DeviceSecurityChecking {
 public:
  virtual ~DeviceSecurityChecking() = default;
  virtual DeviceSecurityStatus currentStatus() = 0;
};

// Thrown by `PackLibraryProviding::download`.
struct PackDownloadError : std::runtime_error {
  explicit PackDownloadError(PackDownloadFailure failure)
      : std::runtime_error("the pack download did not finish"), failure(failure) {}
  PackDownloadFailure failure;
};

class PackLibraryProviding {
 public:
  virtual ~PackLibraryProviding() = default;
  virtual LanguagePacks::PackState state(const LanguagePacks::LanguagePack& pack) = 0;
  virtual std::optional<std::int64_t> downloadSize(const LanguagePacks::LanguagePack& pack) {
    return pack.approximateBytes;
  }
  // The callback may come from any thread. Throws PackDownloadError.
  virtual void download(const LanguagePacks::LanguagePack& pack,
                        const std::function<void(const PackDownloadProgress&)>& onProgress) = 0;
  virtual void remove(const LanguagePacks::LanguagePack& pack) = 0;
  // Answers without waiting on the library's own work.
  virtual bool canPause(const LanguagePacks::LanguagePack& pack) const = 0;
  virtual std::optional<UnfinishedDownload> unfinishedDownload(const LanguagePacks::LanguagePack&) {
    return std::nullopt;
  }
  virtual void discardUnfinished(const LanguagePacks::LanguagePack&) {}
};

class ModelPreparing {
 public:
  virtual ~ModelPreparing() = default;
  // The callback may come from any thread; callers clamp its values to 0...1.
  virtual void prepare(const LanguagePacks::LanguagePack& pack, const std::function<void(double)>& onProgress) = 0;
};

}  // namespace tolva::SettingsUI
