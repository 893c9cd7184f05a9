#pragma once
#include "Vault/KeyStore.hpp"

#include <mutex>
#include <optional>

namespace tolva::Vault {

// A master key store that keeps the key in this process only (tests and
// previews). `setAuthenticationSucceeds(false)` stands for a user who fails or
// cancels the prompt. Safe from any thread.
class InMemoryKeyStore final : public KeyStore {
 public:
  explicit InMemoryKeyStore(std::optional<SecretBytes> key = std::nullopt);

  bool hasMasterKey() override;
  void saveMasterKey(const SecretBytes& key) override;
  SecretBytes readMasterKey(const std::string& reason) override;
  void deleteMasterKey() override;

  void setAuthenticationSucceeds(bool succeeds);

 private:
  std::mutex mutex_;
  std::optional<SecretBytes> key_;
  bool authenticationSucceeds_ = true;
};

}  // namespace tolva::Vault
