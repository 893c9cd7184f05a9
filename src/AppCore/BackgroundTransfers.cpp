#include "AppCore/BackgroundTransfers.hpp"

#include "AppCore/AppDiagnostics.hpp"
#include "AppServices/AppPaths.hpp"
#include "LanguagePacks/PackError.hpp"
#include "TolvaCore/PathComponent.hpp"

namespace tolva::AppCore {

std::shared_ptr<BackgroundTransfers> BackgroundTransfers::shared() {
  static const auto instance = []() -> std::shared_ptr<BackgroundTransfers> {
    if (isRunningTests()) return nullptr;
    try {
      return std::make_shared<BackgroundTransfers>(AppServices::AppPaths::standard().packs());
    } catch (const std::exception&) {
      return nullptr;  // without an application folder downloads cannot be continued later
    }
  }();
  return instance;
}

std::filesystem::path BackgroundTransfers::folder(const std::string& packID) const {
  if (!TolvaCore::isPlainPathComponent(packID)) throw LanguagePacks::PackError::unavailable();
  return packsFolder_ / "transfer" / packID;
}

bool BackgroundTransfers::isRunning(const std::string& packID) const {
  std::lock_guard guard(lock_);
  return running_.contains(packID);
}

std::optional<BackgroundTransfers::State> BackgroundTransfers::state(const std::string& packID) const {
  if (!TolvaCore::isPlainPathComponent(packID)) return std::nullopt;
  const auto bytes = PackTransfer(folder(packID)).receivedBytes();
  const bool running = isRunning(packID);
  if (!bytes && !running) return std::nullopt;
  const double fraction = bytes && bytes->total > 0 ? static_cast<double>(bytes->received) / static_cast<double>(bytes->total) : 0;
  return State{running, fraction};
}

void BackgroundTransfers::discard(const std::string& packID) {
  if (!TolvaCore::isPlainPathComponent(packID) || isRunning(packID)) return;
  std::error_code ignored;  // nothing to drop is no failure
  std::filesystem::remove_all(folder(packID), ignored);
}

BackgroundTransfers::Running::Running(BackgroundTransfers& transfers, std::string packID)
    : transfers_(transfers), packID_(std::move(packID)) {
  std::lock_guard guard(transfers_.lock_);
  transfers_.running_.insert(packID_);
}

BackgroundTransfers::Running::~Running() {
  std::lock_guard guard(transfers_.lock_);
  transfers_.running_.erase(packID_);
}

}  // namespace tolva::AppCore
