#include "SyncCoordination/SyncMemory.hpp"

namespace tolva::SyncCoordination {
namespace {
const std::string lastExchangeKey = "syncLastExchange";
const std::string leftBehindKey = "syncCloudCopyLeftBehind";
}  // namespace

SyncMemory::SyncMemory(std::shared_ptr<Platform::Preferences> defaults, std::optional<std::string> profile)
    : defaults_(std::move(defaults)), profile_(std::move(profile)) {}

std::string SyncMemory::scopedKey(const std::string& key) const { return profile_ ? key + "-" + *profile_ : key; }

std::optional<TolvaCore::Date> SyncMemory::lastExchange() const {
  const auto value = defaults_->value(scopedKey(lastExchangeKey));
  if (!value || !value->is_number()) return std::nullopt;
  return TolvaCore::Date{value->get<double>()};
}

void SyncMemory::advanceLastExchange(TolvaCore::Date date) {
  const auto stored = lastExchange();
  if (stored && stored->secondsSinceReferenceDate >= date.secondsSinceReferenceDate) return;
  defaults_->setValue(scopedKey(lastExchangeKey), date.secondsSinceReferenceDate);
}

void SyncMemory::forgetLastExchange() { defaults_->removeValue(scopedKey(lastExchangeKey)); }

bool SyncMemory::cloudCopyLeftBehind() const {
  const auto value = defaults_->value(scopedKey(leftBehindKey));
  return value && value->is_boolean() && value->get<bool>();
}

void SyncMemory::setCloudCopyLeftBehind(bool left) { defaults_->setValue(scopedKey(leftBehindKey), left); }

}  // namespace tolva::SyncCoordination
