#include "LanguagesUI/LanguagesBook.hpp"

#include <algorithm>
#include <cmath>

namespace tolva::LanguagesUI {

using S = PackRowStatus;

LanguagesBook::LanguagesBook(std::vector<LanguageCode> languages, std::vector<LanguagePack> catalogue)
    : languages_(std::move(languages)), catalogue_(std::move(catalogue)) {}

std::vector<LanguageRow> LanguagesBook::rows() const {
  std::vector<LanguageRow> rows;
  for (const auto& language : languages_) {
    auto offer = PackOffer::of(language, catalogue_);
    auto status = this->status(offer.pack);
    std::optional<DeviceCapacity::PackSpeed> speed;
    if (const auto found = speeds_.find(offer.pack.id); found != speeds_.end()) speed = found->second;
    rows.push_back({std::move(offer), std::move(status), speed});
  }
  return rows;
}

std::vector<LanguageCode> LanguagesBook::installedLanguages() const {
  std::vector<LanguageCode> installed;
  for (const auto& row : rows())
    if (row.status.is<S::Installed>()) installed.push_back(row.offer.language);
  return installed;
}

std::vector<LanguagePack> LanguagesBook::packsOnDevice() const {
  std::vector<LanguagePack> packs;
  for (const auto& row : rows()) {
    const bool onDevice =
        row.status.is<S::NeedsPreparation>() || row.status.is<S::PreparationFailed>() || row.status.is<S::Installed>();
    const bool listed = std::any_of(packs.begin(), packs.end(), [&](const auto& p) { return p.id == row.offer.pack.id; });
    if (onDevice && !listed) packs.push_back(row.offer.pack);
  }
  return packs;
}

std::vector<LanguageCode> LanguagesBook::languagesUsing(const LanguagePack& pack) const {
  std::vector<LanguageCode> using_;
  for (const auto& language : languages_)
    if (PackOffer::of(language, catalogue_).pack.id == pack.id) using_.push_back(language);
  return using_;
}

std::optional<LanguageCode> LanguagesBook::initiator(const LanguagePack& pack) const {
  if (const auto found = initiators_.find(pack.id); found != initiators_.end()) return found->second;
  const auto using_ = languagesUsing(pack);
  if (using_.empty()) return std::nullopt;
  return using_.front();
}

PackRowStatus LanguagesBook::status(const LanguagePack& pack) const {
  if (const auto found = inFlight_.find(pack.id); found != inFlight_.end()) return found->second;
  if (const auto found = reported_.find(pack.id); found != reported_.end()) return found->second;
  if (pack.isDownloadable()) return {S::Available{size(pack)}};
  return {S::Unavailable{}};
}

std::vector<LanguagePack> LanguagesBook::offeredPacks() const {
  std::vector<LanguagePack> packs;
  for (const auto& language : languages_) {
    auto pack = PackOffer::of(language, catalogue_).pack;
    if (std::none_of(packs.begin(), packs.end(), [&](const auto& p) { return p.id == pack.id; }))
      packs.push_back(std::move(pack));
  }
  return packs;
}

std::optional<std::int64_t> LanguagesBook::size(const LanguagePack& pack) const {
  if (const auto found = sizes_.find(pack.id); found != sizes_.end()) return found->second;
  return std::nullopt;
}

void LanguagesBook::read(const LanguagePack& pack, std::optional<std::int64_t> size,
                         const LanguagePacks::PackState& state, std::optional<DeviceCapacity::PackSpeed> speed) {
  if (size)
    sizes_[pack.id] = *size;
  else
    sizes_.erase(pack.id);
  reported_[pack.id] = PackRowStatus::of(state, size);
  const bool ready = std::holds_alternative<LanguagePacks::PackState::Ready>(state.value);
  if (ready && speed)
    speeds_[pack.id] = *speed;
  else
    speeds_.erase(pack.id);
}

bool LanguagesBook::wantsUnfinished(const LanguagePack& pack, const LanguagePacks::PackState& state) const {
  return std::holds_alternative<LanguagePacks::PackState::NotInstalled>(state.value) && !hasTask(pack);
}

bool LanguagesBook::readUnfinished(const LanguagePack& pack, const SettingsUI::UnfinishedDownload& unfinished) {
  if (hasTask(pack)) return false;
  reported_[pack.id] = {S::Paused{{unfinished.fraction, size(pack), std::nullopt}}};
  return unfinished.isRunning;
}

bool LanguagesBook::startDownload(const LanguagePack& pack, const std::optional<LanguageCode>& language) {
  if (hasTask(pack)) return false;
  const auto current = status(pack);
  double start = 0;
  if (const auto* paused = current.as<S::Paused>())
    start = paused->progress.fraction;
  else if (!current.is<S::Available>() && !current.is<S::DownloadFailed>())
    return false;
  if (language) initiators_[pack.id] = *language;
  stopIntents_.erase(pack.id);
  inFlight_[pack.id] = {S::Downloading{{start, size(pack), std::nullopt}}};
  tasks_.insert(pack.id);
  return true;
}

void LanguagesBook::progressed(const LanguagePack& pack, const SettingsUI::PackDownloadProgress& progress) {
  const auto found = inFlight_.find(pack.id);
  if (found == inFlight_.end()) return;
  const auto* shown = found->second.as<S::Downloading>();
  if (!shown) return;
  found->second = {S::Downloading{
      {std::max(shown->progress.fraction, progress.fraction), progress.totalBytes, progress.pace}}};
}

LanguagesBook::AfterDownload LanguagesBook::downloadEnded(
    const LanguagePack& pack, const std::optional<SettingsUI::PackDownloadFailure>& failure) {
  std::optional<StopIntent> intent;
  if (const auto found = stopIntents_.find(pack.id); found != stopIntents_.end()) {
    intent = found->second;
    stopIntents_.erase(found);
  }
  if (!failure) return AfterDownload::prepare;
  const auto* stop = std::get_if<SettingsUI::DownloadStop>(&*failure);
  if (stop && *stop == SettingsUI::DownloadStop::cancelled) {
    const auto found = inFlight_.find(pack.id);
    const auto* shown = found == inFlight_.end() ? nullptr : found->second.as<S::Downloading>();
    if (intent == StopIntent::pause && shown) {
      found->second = {S::Paused{{shown->progress.fraction, shown->progress.totalBytes, std::nullopt}}};
      return AfterDownload::settle;
    }
    return AfterDownload::discardUnfinished;
  }
  inFlight_[pack.id] = {S::DownloadFailed{*failure}};
  return AfterDownload::settle;
}

void LanguagesBook::discarded(const LanguagePack& pack, std::optional<std::int64_t> size) {
  inFlight_[pack.id] = {S::Available{size}};
}

bool LanguagesBook::startPreparation(const LanguagePack& pack, const LanguageCode& language) {
  if (hasTask(pack)) return false;
  const auto current = status(pack);
  if (!current.is<S::NeedsPreparation>() && !current.is<S::PreparationFailed>()) return false;
  initiators_[pack.id] = language;
  preparationBegan(pack);
  tasks_.insert(pack.id);
  return true;
}

void LanguagesBook::preparationBegan(const LanguagePack& pack) { inFlight_[pack.id] = {S::Preparing{}}; }

void LanguagesBook::preparationProgressed(const LanguagePack& pack, double fraction) {
  inFlight_[pack.id] = {S::Preparing{std::isnan(fraction) ? 0.0 : std::clamp(fraction, 0.0, 1.0)}};
}

void LanguagesBook::preparationFailed(const LanguagePack& pack) { inFlight_[pack.id] = {S::PreparationFailed{}}; }

void LanguagesBook::settle(const LanguagePack& pack) {
  tasks_.erase(pack.id);
  const auto found = inFlight_.find(pack.id);
  if (found == inFlight_.end()) return;
  const auto& kept = found->second;
  if (!kept.is<S::Paused>() && !kept.is<S::DownloadFailed>() && !kept.is<S::PreparationFailed>()) inFlight_.erase(found);
}

bool LanguagesBook::pause(const LanguagePack& pack, bool canPause) {
  if (!status(pack).is<S::Downloading>() || !canPause || stopIntents_.count(pack.id)) return false;
  stopIntents_[pack.id] = StopIntent::pause;
  return hasTask(pack);
}

LanguagesBook::CancelStep LanguagesBook::cancel(const LanguagePack& pack) {
  const auto current = status(pack);
  if (current.is<S::Paused>()) {
    if (hasTask(pack)) return CancelStep::nothing;
    inFlight_[pack.id] = {S::Available{size(pack)}};
    tasks_.insert(pack.id);
    return CancelStep::discardPaused;
  }
  if (current.is<S::Downloading>()) {
    if (stopIntents_.count(pack.id)) return CancelStep::nothing;
    stopIntents_[pack.id] = StopIntent::cancel;
    return hasTask(pack) ? CancelStep::stopTask : CancelStep::nothing;
  }
  return CancelStep::nothing;
}

}  // namespace tolva::LanguagesUI
