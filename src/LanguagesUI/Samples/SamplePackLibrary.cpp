#include "LanguagesUI/Samples/SamplePackLibrary.hpp"

#include <stdexcept>

namespace tolva::LanguagesUI {

using LanguagePacks::LanguagePack;
using LanguagePacks::PackState;
using SettingsUI::DownloadStop;
using SettingsUI::PackDownloadError;

SamplePackLibrary::SamplePackLibrary(std::map<std::string, Pack> packs) : packs_(std::move(packs)) {}

SamplePackLibrary::Pack& SamplePackLibrary::entry(const std::string& packID) { return packs_[packID]; }

SamplePackLibrary::Pack SamplePackLibrary::pack(const std::string& packID) const {
  std::lock_guard lock(mutex_);
  const auto found = packs_.find(packID);
  return found == packs_.end() ? Pack{} : found->second;
}

int SamplePackLibrary::removals() const {
  std::lock_guard lock(mutex_);
  return removals_;
}

PackState SamplePackLibrary::state(const LanguagePack& pack) {
  std::lock_guard lock(mutex_);
  return entry(pack.id).state;
}

void SamplePackLibrary::download(const LanguagePack& pack,
                                 const std::function<void(const SettingsUI::PackDownloadProgress&)>& onProgress) {
  double fraction = 0;
  {
    std::lock_guard lock(mutex_);
    auto& kept = entry(pack.id);
    if (kept.unfinished) fraction = kept.unfinished->fraction;
    kept.unfinished.reset();
    kept.state = {PackState::Downloading{fraction}};
    downloading_.insert(pack.id);
  }
  // Every way out leaves the pack not downloading and takes back a stop
  // that came too late.
  auto end = [&](PackState state, std::optional<SettingsUI::UnfinishedDownload> unfinished) {
    std::lock_guard lock(mutex_);
    auto& kept = entry(pack.id);
    kept.state = state;
    kept.unfinished = unfinished;
    downloading_.erase(pack.id);
    feed_.clearStop(pack.id);
  };
  while (true) {
    const auto step = feed_.next(pack.id);
    if (!step) {
      bool keeps = false;
      {
        std::lock_guard lock(mutex_);
        keeps = entry(pack.id).canPause;
      }
      end({PackState::NotInstalled{}},
          keeps ? std::optional(SettingsUI::UnfinishedDownload{false, fraction}) : std::nullopt);
      throw PackDownloadError(DownloadStop::cancelled);
    }
    switch (step->kind) {
      case SampleStep::Kind::progress:
        fraction = step->fraction;
        {
          std::lock_guard lock(mutex_);
          entry(pack.id).state = {PackState::Downloading{fraction}};
        }
        onProgress({fraction, downloadSize(pack), std::nullopt});
        break;
      case SampleStep::Kind::finish: end({PackState::NeedsPreparation{}}, std::nullopt); return;
      case SampleStep::Kind::fail: end({PackState::NotInstalled{}}, std::nullopt); throw PackDownloadError(step->failure);
    }
  }
}

void SamplePackLibrary::remove(const LanguagePack& pack) {
  std::lock_guard lock(mutex_);
  ++removals_;
  auto& kept = entry(pack.id);
  if (kept.removalFails) throw std::runtime_error("the sample pack could not be removed");
  kept.state = {PackState::NotInstalled{}};
}

bool SamplePackLibrary::canPause(const LanguagePack& pack) const {
  std::lock_guard lock(mutex_);
  const auto found = packs_.find(pack.id);
  return found == packs_.end() || found->second.canPause;
}

std::optional<SettingsUI::UnfinishedDownload> SamplePackLibrary::unfinishedDownload(const LanguagePack& pack) {
  std::lock_guard lock(mutex_);
  return entry(pack.id).unfinished;
}

void SamplePackLibrary::discardUnfinished(const LanguagePack& pack) {
  std::lock_guard lock(mutex_);
  entry(pack.id).unfinished.reset();
}

void SamplePackLibrary::prepare(const LanguagePack& pack, const std::function<void(double)>& onProgress) {
  while (true) {
    const auto step = feed_.next(pack.id);
    if (!step) throw std::runtime_error("the sample preparation was stopped");
    switch (step->kind) {
      case SampleStep::Kind::progress: onProgress(step->fraction); break;
      case SampleStep::Kind::fail: throw std::runtime_error("the sample preparation failed");
      case SampleStep::Kind::finish: {
        std::lock_guard lock(mutex_);
        entry(pack.id).state = {PackState::Ready{}};
        return;
      }
    }
  }
}

std::optional<DeviceCapacity::PackSpeed> SamplePackLibrary::speed(const LanguagePack& pack) {
  std::lock_guard lock(mutex_);
  return entry(pack.id).speed;
}

void SamplePackLibrary::stopDownload(const LanguagePack& pack) {
  std::lock_guard lock(mutex_);
  // Only a download under way can be stopped; a stop kept for later would
  // end the next one at once.
  if (downloading_.count(pack.id)) feed_.stop(pack.id);
}

}  // namespace tolva::LanguagesUI
