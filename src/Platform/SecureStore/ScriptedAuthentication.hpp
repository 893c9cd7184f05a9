#pragma once
#include "Platform/SecureStore/LocalAuthentication.hpp"

#include <mutex>
#include <string>
#include <vector>

namespace tolva::PlatformSecureStore {

// Local authentication for tests: answers with the codes it is given and
// remembers the reasons it was asked with. Safe from any thread.
class ScriptedAuthentication final : public LocalAuthentication {
 public:
  std::int32_t canAuthenticate() override;
  std::int32_t authenticate(const std::string& reason) override;

  void setAvailability(std::int32_t status);
  void setOutcome(std::int32_t status);
  std::vector<std::string> reasonsAsked() const;

 private:
  mutable std::mutex mutex_;
  std::int32_t availability_ = AuthenticationStatus::success;
  std::int32_t outcome_ = AuthenticationStatus::success;
  std::vector<std::string> reasons_;
};

}  // namespace tolva::PlatformSecureStore
