#include "Expectations.hpp"
#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "Vault/InMemoryLibraryKeyStore.hpp"
#include "Vault/KeychainLibraryKeyStore.hpp"
#include "Vault/LibraryKeyError.hpp"
#include "Vault/VaultError.hpp"

using namespace tolva::Vault;
namespace platform = tolva::PlatformSecureStore;
namespace status = platform::SecureStoreStatus;
using Operation = platform::InMemorySecureStore::Operation;

namespace {

const LibraryKey keyA(Bytes(18, 0xA));
const LibraryKey keyB(Bytes(18, 0xB));

TEST(InMemoryLibraryKeyStoreTest, LeavingHidesTheKeyOnThisDeviceOnly) {
  InMemoryLibraryKeyStore device(keyA);
  auto other = device.anotherDevice();
  device.saveLibraryKey(keyA);
  device.saveLibraryKey(keyA);
  EXPECT_TRUE(throwsError([&] { device.saveLibraryKey(keyB); }, LibraryKeyError::anotherKeyExists()));
  EXPECT_EQ(device.readLibraryKey(), keyA);

  device.markLibraryKeyLeft();
  EXPECT_EQ(device.readLibraryKey(), std::nullopt);
  EXPECT_EQ(other.readLibraryKey(), keyA);
  device.saveLibraryKey(keyA);
  EXPECT_EQ(device.readLibraryKey(), keyA);

  // Another device replaces the library: a new key shows through the old mark.
  device.markLibraryKeyLeft();
  other.deleteLibraryKey();
  other.saveLibraryKey(keyB);
  EXPECT_EQ(device.readLibraryKey(), keyB);
}

TEST(InMemoryLibraryKeyStoreTest, MarkWithoutAKeyLeavesNoMarkAndDeleteOfNothingSucceeds) {
  InMemoryLibraryKeyStore device;
  device.markLibraryKeyLeft();
  device.deleteLibraryKey();
  device.saveLibraryKey(keyA);
  EXPECT_EQ(device.readLibraryKey(), keyA);
}

class KeychainLibraryKeyStoreTest : public testing::Test {
 protected:
  platform::ScriptedAuthentication authentication;
  platform::InMemorySecureStore secureStore{authentication};
  KeychainLibraryKeyStore store{"app.tolva", "library-key", std::string("TEAM.app.tolva.shared"), secureStore};
  const platform::SecureItem keyItem{"app.tolva", "library-key", true, "TEAM.app.tolva.shared"};
  const platform::SecureItem leftItem{"app.tolva", "library-key-left", false, "TEAM.app.tolva.shared"};
};

TEST_F(KeychainLibraryKeyStoreTest, ItemsAreTheSyncedKeyAndTheLocalMark) {
  store.saveLibraryKey(keyA);
  const auto key = secureStore.read(keyItem, "");
  EXPECT_EQ(key.data, Bytes(keyA.seed().begin(), keyA.seed().end()));
  EXPECT_EQ(secureStore.protectionOf(keyItem)->accessibility, platform::Accessibility::afterFirstUnlock);

  store.markLibraryKeyLeft();
  const auto tag = keyA.leftTag();
  EXPECT_EQ(secureStore.read(leftItem, "").data, Bytes(tag.begin(), tag.end()));
  EXPECT_EQ(secureStore.protectionOf(leftItem)->accessibility,
            platform::Accessibility::afterFirstUnlockThisDeviceOnly);
  EXPECT_EQ(libraryKeyAccessGroup("app.tolva"), "app.tolva.shared");
  EXPECT_EQ(libraryKeyAccessGroup("TEAM", "app.tolva"), "TEAM.app.tolva.shared");
}

TEST_F(KeychainLibraryKeyStoreTest, FollowsTheFourStatesOfADevice) {
  EXPECT_EQ(store.readLibraryKey(), std::nullopt);
  store.markLibraryKeyLeft();
  EXPECT_EQ(secureStore.itemCount(), 0u);
  store.deleteLibraryKey();

  store.saveLibraryKey(keyA);
  store.saveLibraryKey(keyA);
  EXPECT_TRUE(throwsError([&] { store.saveLibraryKey(keyB); }, LibraryKeyError::anotherKeyExists()));
  EXPECT_EQ(store.readLibraryKey(), keyA);

  store.markLibraryKeyLeft();
  EXPECT_EQ(store.readLibraryKey(), std::nullopt);
  store.saveLibraryKey(keyA);
  EXPECT_EQ(store.readLibraryKey(), keyA);

  // The synced item comes to hold another library's key: the stale mark does not hide it.
  store.markLibraryKeyLeft();
  ASSERT_EQ(secureStore.remove(keyItem), status::success);
  ASSERT_EQ(secureStore.add(keyItem, {}, keyB.seed()), status::success);
  EXPECT_EQ(store.readLibraryKey(), keyB);

  store.deleteLibraryKey();
  EXPECT_EQ(secureStore.itemCount(), 0u);
}

TEST_F(KeychainLibraryKeyStoreTest, StoredKeyOfTheWrongLengthIsMalformedEverywhere) {
  ASSERT_EQ(secureStore.add(keyItem, {}, Bytes(17, 1)), status::success);
  EXPECT_TRUE(throwsError([&] { store.readLibraryKey(); }, VaultError::malformed()));
  EXPECT_TRUE(throwsError([&] { store.saveLibraryKey(keyA); }, VaultError::malformed()));
  EXPECT_TRUE(throwsError([&] { store.markLibraryKeyLeft(); }, VaultError::malformed()));
  store.deleteLibraryKey();
  EXPECT_EQ(store.readLibraryKey(), std::nullopt);
}

TEST_F(KeychainLibraryKeyStoreTest, OtherStatusesCarryTheirCode) {
  const std::int32_t unknown = -25244;
  secureStore.scriptNext(Operation::read, {unknown, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store.readLibraryKey(); }, VaultError::keyStore(unknown)));
  secureStore.scriptNext(Operation::read, {status::success, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store.readLibraryKey(); }, VaultError::malformed()));

  secureStore.scriptNext(Operation::add, {status::duplicateItem, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store.saveLibraryKey(keyA); }, LibraryKeyError::anotherKeyExists()));
  secureStore.scriptNext(Operation::add, {unknown, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store.saveLibraryKey(keyA); }, VaultError::keyStore(unknown)));

  store.saveLibraryKey(keyA);
  secureStore.scriptNext(Operation::remove, {unknown, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store.deleteLibraryKey(); }, VaultError::keyStore(unknown)));
  EXPECT_EQ(store.readLibraryKey(), keyA);
}

}  // namespace
