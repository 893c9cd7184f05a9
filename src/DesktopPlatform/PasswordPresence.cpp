#include "DesktopPlatform/PasswordPresence.hpp"

#include "TolvaCore/SystemClock.hpp"

#include <utility>

namespace tolva::DesktopPlatform {

using PlatformPamAuthentication::PasswordVerdict;
namespace status = PlatformSecureStore::AuthenticationStatus;

PasswordPresence::PasswordPresence(Check check, std::shared_ptr<const TolvaCore::Clock> clock,
                                   TolvaCore::Clock::Duration grace)
    : check_(check ? std::move(check)
                   : Check([](std::string& password) { return PlatformPamAuthentication::checkOwnPassword(password); })),
      clock_(clock ? std::move(clock)
                   : std::make_shared<TolvaCore::SystemClock>(TolvaCore::SystemClock::continuous())),
      grace_(grace) {}

std::int32_t PasswordPresence::canAuthenticate() { return status::success; }

std::int32_t PasswordPresence::authenticate(const std::string&) {
  std::lock_guard guard(lock_);
  const auto granted = std::exchange(grantedAt_, std::nullopt);
  if (granted && clock_->now() - *granted <= grace_) return status::success;
  return status::notInteractive;
}

PasswordVerdict PasswordPresence::confirm(std::string& password) {
  const auto verdict = check_(password);
  PlatformPamAuthentication::wipe(password);
  std::lock_guard guard(lock_);
  if (verdict == PasswordVerdict::accepted)
    grantedAt_ = clock_->now();
  else
    grantedAt_.reset();
  return verdict;
}

SettingsUI::LockScreenModel::PasswordCheck PasswordPresence::lockScreenCheck() {
  using Verdict = SettingsUI::LockScreenModel::Verdict;
  return [self = shared_from_this()](std::string& password) {
    switch (self->confirm(password)) {
      case PasswordVerdict::accepted: return Verdict::accepted;
      case PasswordVerdict::rejected: return Verdict::rejected;
      case PasswordVerdict::unavailable: break;
    }
    return Verdict::unavailable;
  };
}

}  // namespace tolva::DesktopPlatform
