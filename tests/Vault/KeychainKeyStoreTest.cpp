#include "Expectations.hpp"
#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/KeychainKeyStore.hpp"
#include "Vault/VaultError.hpp"

using namespace tolva::Vault;
namespace platform = tolva::PlatformSecureStore;
namespace status = platform::SecureStoreStatus;
using Operation = platform::InMemorySecureStore::Operation;

namespace {

class KeychainKeyStoreTest : public testing::Test {
 protected:
  platform::ScriptedAuthentication authentication;
  platform::InMemorySecureStore secureStore{authentication};
  KeychainKeyStore store{"app.tolva", "master-key", secureStore, authentication};
  const SecretBytes key{Bytes(32, 0x42)};
  const platform::SecureItem item{"app.tolva", "master-key", false, std::nullopt};
};

TEST_F(KeychainKeyStoreTest, KeyItemStaysOnThisDeviceBehindTheOwnersPresence) {
  store.saveMasterKey(key);
  const auto protection = secureStore.protectionOf(item);
  ASSERT_TRUE(protection);
  EXPECT_EQ(protection->accessibility, platform::Accessibility::whenPasscodeSetThisDeviceOnly);
  EXPECT_TRUE(protection->requiresUserPresence);
  EXPECT_FALSE(secureStore.protectionOf({"app.tolva", "master-key", true, std::nullopt}));

  EXPECT_TRUE(store.hasMasterKey());
  EXPECT_TRUE(authentication.reasonsAsked().empty());
  EXPECT_EQ(store.readMasterKey("Unlock your recordings and transcripts"), key);
  EXPECT_EQ(authentication.reasonsAsked(), std::vector<std::string>{"Unlock your recordings and transcripts"});
}

TEST_F(KeychainKeyStoreTest, SavingWithoutPasscodeOrTwiceFails) {
  authentication.setAvailability(platform::AuthenticationStatus::passcodeNotSet);
  EXPECT_TRUE(throwsError([&] { store.saveMasterKey(key); }, VaultError::passcodeNotSet()));
  EXPECT_EQ(secureStore.itemCount(), 0u);

  // Other reasons the owner cannot authenticate right now do not stop saving.
  authentication.setAvailability(platform::AuthenticationStatus::notInteractive);
  store.saveMasterKey(key);
  EXPECT_TRUE(throwsError([&] { store.saveMasterKey(SecretBytes(Bytes(32, 1))); }, VaultError::masterKeyExists()));
  EXPECT_EQ(store.readMasterKey("r"), key);
}

TEST_F(KeychainKeyStoreTest, CancelFailAndDeleteMapToTheirErrors) {
  store.saveMasterKey(key);
  authentication.setOutcome(platform::AuthenticationStatus::userCancel);
  EXPECT_TRUE(throwsError([&] { store.readMasterKey("r"); }, VaultError::authenticationFailed()));
  EXPECT_TRUE(store.hasMasterKey());
  authentication.setOutcome(platform::AuthenticationStatus::success);
  store.deleteMasterKey();
  store.deleteMasterKey();
  EXPECT_FALSE(store.hasMasterKey());
  EXPECT_TRUE(throwsError([&] { store.readMasterKey("r"); }, VaultError::noMasterKey()));
}

TEST_F(KeychainKeyStoreTest, EveryStoreStatusMapsAsTheTableSays) {
  const std::int32_t unknown = -34018;
  const std::pair<std::int32_t, bool> finds[] = {
      {status::success, true}, {status::interactionNotAllowed, true}, {status::itemNotFound, false}};
  for (const auto& [answer, present] : finds) {
    secureStore.scriptNext(Operation::find, {answer, std::nullopt});
    EXPECT_EQ(store.hasMasterKey(), present) << answer;
  }
  secureStore.scriptNext(Operation::find, {unknown, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store.hasMasterKey(); }, VaultError::keyStore(unknown)));

  const std::pair<platform::SecureReadResult, VaultError> reads[] = {
      {{status::success, std::nullopt}, VaultError::malformed()},
      {{status::interactionNotAllowed, std::nullopt}, VaultError::authenticationFailed()},
      {{status::authenticationFailed, std::nullopt}, VaultError::authenticationFailed()},
      {{status::userCanceled, std::nullopt}, VaultError::authenticationFailed()},
      {{status::itemNotFound, std::nullopt}, VaultError::noMasterKey()},
      {{unknown, std::nullopt}, VaultError::keyStore(unknown)},
  };
  for (const auto& [answer, expected] : reads) {
    secureStore.scriptNext(Operation::read, answer);
    EXPECT_TRUE(throwsError([&] { store.readMasterKey("r"); }, expected)) << answer.status;
  }

  const std::pair<std::int32_t, VaultError> adds[] = {{status::duplicateItem, VaultError::masterKeyExists()},
                                                      {unknown, VaultError::keyStore(unknown)}};
  for (const auto& [answer, expected] : adds) {
    secureStore.scriptNext(Operation::add, {answer, std::nullopt});
    EXPECT_TRUE(throwsError([&] { store.saveMasterKey(key); }, expected)) << answer;
  }

  secureStore.scriptNext(Operation::remove, {unknown, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store.deleteMasterKey(); }, VaultError::keyStore(unknown)));
}

TEST(InMemoryKeyStoreTest, FailedAuthenticationStillAnswersThatAKeyExists) {
  InMemoryKeyStore store;
  EXPECT_TRUE(throwsError([&] { store.readMasterKey("r"); }, VaultError::noMasterKey()));
  store.saveMasterKey(SecretBytes(Bytes(32, 3)));
  EXPECT_TRUE(throwsError([&] { store.saveMasterKey(SecretBytes(Bytes(32, 4))); }, VaultError::masterKeyExists()));
  store.setAuthenticationSucceeds(false);
  EXPECT_TRUE(store.hasMasterKey());
  EXPECT_TRUE(throwsError([&] { store.readMasterKey("r"); }, VaultError::authenticationFailed()));
  store.setAuthenticationSucceeds(true);
  EXPECT_EQ(store.readMasterKey("r"), SecretBytes(Bytes(32, 3)));
  store.deleteMasterKey();
  store.deleteMasterKey();
  EXPECT_FALSE(store.hasMasterKey());
}

}  // namespace
