#pragma once
// What sync remembers in the preferences between runs: the date of the last
// exchange with the cloud, and whether a library copy was left in the cloud
// that this device is to delete once sync is off. Each key is scoped for the
// run: the key itself, or the key, "-" and the launch profile.
#include "Platform/Preferences/Preferences.hpp"
#include "TolvaCore/Date.hpp"

#include <memory>
#include <optional>
#include <string>

namespace tolva::SyncCoordination {

class SyncMemory {
 public:
  SyncMemory(std::shared_ptr<Platform::Preferences> defaults, std::optional<std::string> profile = std::nullopt);

  // A stored value that is not a date reads as none.
  std::optional<TolvaCore::Date> lastExchange() const;
  // Stores `date` unless an equal or later date is stored already.
  void advanceLastExchange(TolvaCore::Date date);
  void forgetLastExchange();

  bool cloudCopyLeftBehind() const;
  void setCloudCopyLeftBehind(bool left);

  std::string scopedKey(const std::string& key) const;

 private:
  std::shared_ptr<Platform::Preferences> defaults_;
  std::optional<std::string> profile_;
};

}  // namespace tolva::SyncCoordination
