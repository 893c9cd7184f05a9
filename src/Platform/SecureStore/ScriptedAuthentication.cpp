#include "Platform/SecureStore/ScriptedAuthentication.hpp"

namespace tolva::PlatformSecureStore {

std::int32_t ScriptedAuthentication::canAuthenticate() {
  std::lock_guard lock(mutex_);
  return availability_;
}

std::int32_t ScriptedAuthentication::authenticate(const std::string& reason) {
  std::lock_guard lock(mutex_);
  reasons_.push_back(reason);
  return outcome_;
}

void ScriptedAuthentication::setAvailability(std::int32_t status) {
  std::lock_guard lock(mutex_);
  availability_ = status;
}

void ScriptedAuthentication::setOutcome(std::int32_t status) {
  std::lock_guard lock(mutex_);
  outcome_ = status;
}

std::vector<std::string> ScriptedAuthentication::reasonsAsked() const {
  std::lock_guard lock(mutex_);
  return reasons_;
}

}  // namespace tolva::PlatformSecureStore
