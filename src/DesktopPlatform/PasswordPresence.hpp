#pragma once
#include "Platform/PamAuthentication/PasswordCheck.hpp"
#include "Platform/SecureStore/LocalAuthentication.hpp"
#include "SettingsUI/Quick/LockScreenModel.hpp"
#include "TolvaCore/Clock.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tolva::DesktopPlatform {

// The desktop's owner authentication: the user's own login password, typed
// into the lock screen and checked by PAM. The secure store asks for the
// owner's presence from a worker, where no prompt can be shown, so a
// password that passes grants one presence, used by the next read of a
// protected item within `grace`; without one the read is refused as not
// interactive. The password is never kept: the check wipes it.
//
// Safe from any thread.
class PasswordPresence final : public PlatformSecureStore::LocalAuthentication,
                               public std::enable_shared_from_this<PasswordPresence> {
 public:
  using Check = std::function<PlatformPamAuthentication::PasswordVerdict(std::string& password)>;
  static constexpr std::chrono::seconds defaultGrace{60};

  // `check` defaults to PAM's check under the application's service; the
  // grace is measured on `clock` (the continuous clock by default).
  explicit PasswordPresence(Check check = {}, std::shared_ptr<const TolvaCore::Clock> clock = {},
                            TolvaCore::Clock::Duration grace = defaultGrace);

  // Every account of a desktop has a login password to type.
  std::int32_t canAuthenticate() override;
  // success once per passed check, within the grace; notInteractive otherwise.
  std::int32_t authenticate(const std::string& reason) override;

  // Checks and wipes `password`; an accepted one grants the next presence.
  // Blocks for as long as PAM takes: call it off the main thread.
  PlatformPamAuthentication::PasswordVerdict confirm(std::string& password);

  // The lock screen's check over `confirm`; it keeps this object alive.
  // Only for an object held by a shared pointer.
  SettingsUI::LockScreenModel::PasswordCheck lockScreenCheck();

 private:
  Check check_;
  std::shared_ptr<const TolvaCore::Clock> clock_;
  TolvaCore::Clock::Duration grace_;
  std::mutex lock_;
  std::optional<TolvaCore::Clock::Instant> grantedAt_;
};

}  // namespace tolva::DesktopPlatform
