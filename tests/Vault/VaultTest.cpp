#include "Expectations.hpp"
#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/Vault.hpp"
#include "Vault/VaultError.hpp"

#include <functional>
#include <sys/stat.h>

using namespace tolva::Vault;
using tolva::TolvaCore::Uuid;

namespace {

const auto folderA = *Uuid::parse("11111111-1111-4111-8111-111111111111");
const auto folderB = *Uuid::parse("22222222-2222-4222-8222-222222222222");
const auto session = *Uuid::parse("33333333-3333-4333-8333-333333333333");
const Bytes context = {'f', 'i', 'l', 'e'};
const std::string reason = "Unlock your recordings and transcripts";

// A key store that counts reads, to show when the vault asks for the key.
class CountingKeyStore final : public KeyStore {
 public:
  explicit CountingKeyStore(SecretBytes stored) : inner_(std::move(stored)) {}
  bool hasMasterKey() override { return inner_.hasMasterKey(); }
  void saveMasterKey(const SecretBytes& key) override { inner_.saveMasterKey(key); }
  SecretBytes readMasterKey(const std::string& why) override {
    ++reads;
    return inner_.readMasterKey(why);
  }
  void deleteMasterKey() override { inner_.deleteMasterKey(); }
  int reads = 0;

 private:
  InMemoryKeyStore inner_;
};

class VaultTest : public testing::Test {
 protected:
  std::shared_ptr<InMemoryKeyStore> store = std::make_shared<InMemoryKeyStore>();
  Vault vault{store};
  TemporaryFolder folder;
};

TEST_F(VaultTest, EveryKeyedOperationOfALockedVaultFailsBeforeTouchingAnything) {
  const FolderKey folderKey{SymmetricKey::random()};
  const SessionKey sessionKey{SymmetricKey::random()};
  const WrappedKey wrapped{Bytes(60)};
  writeFile(folder / "plain", Bytes{1, 2, 3});
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"deriveKey", [&] { vault.deriveKey("x"); }},
      {"deviceKey", [&] { vault.deviceKey("records"); }},
      {"wrapFolderKey", [&] { vault.wrapFolderKey(folderKey, folderA); }},
      {"unwrapFolderKey", [&] { vault.unwrapFolderKey(wrapped, folderA); }},
      {"newFolderKey", [&] { vault.newFolderKey(folderA); }},
      {"wrapSessionKey", [&] { vault.wrapSessionKey(sessionKey, session, folderKey); }},
      {"unwrapSessionKey", [&] { vault.unwrapSessionKey(wrapped, session, folderKey); }},
      {"newSessionKey", [&] { vault.newSessionKey(session, folderKey); }},
      {"seal", [&] { vault.seal(Bytes{1}, sessionKey, {}); }},
      {"open", [&] { vault.open(Bytes(40), sessionKey, {}); }},
      {"sealFile", [&] { vault.sealFile(folder / "plain", folder / "out", sessionKey, context, FileProtection::complete); }},
      {"unsealFile", [&] { vault.unsealFile(folder / "plain", folder / "out", sessionKey, context); }},
  };
  EXPECT_FALSE(vault.isUnlocked());
  for (const auto& [name, operation] : operations)
    EXPECT_TRUE(throwsError(operation, VaultError::locked())) << name;
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(VaultTest, LockAndUnlockRestoreTheSameMasterKey) {
  EXPECT_FALSE(vault.hasMasterKey());
  vault.createMasterKey();
  EXPECT_TRUE(vault.isUnlocked());
  EXPECT_TRUE(vault.hasMasterKey());
  const auto [folderKey, wrapped] = vault.newFolderKey(folderA);
  EXPECT_EQ(wrapped.bytes.size(), 60u);
  const auto device = vault.deviceKey("records");

  vault.lock();
  EXPECT_FALSE(vault.isUnlocked());
  EXPECT_TRUE(throwsError([&, &wrapped = wrapped] { vault.unwrapFolderKey(wrapped, folderA); }, VaultError::locked()));
  vault.unlock(reason);
  EXPECT_EQ(vault.unwrapFolderKey(wrapped, folderA).symmetricKey, folderKey.symmetricKey);
  EXPECT_EQ(vault.deviceKey("records").symmetricKey, device.symmetricKey);
  EXPECT_FALSE(vault.deviceKey("records").symmetricKey == vault.deviceKey("sync").symmetricKey);
}

TEST_F(VaultTest, CreatingOverAStoredKeyFailsAndLeavesTheVaultAsItWas) {
  vault.createMasterKey();
  const auto before = vault.deriveKey("probe");
  EXPECT_TRUE(throwsError([&] { vault.createMasterKey(); }, VaultError::masterKeyExists()));
  EXPECT_EQ(vault.deriveKey("probe"), before);

  Vault second(store);
  EXPECT_TRUE(throwsError([&] { second.createMasterKey(); }, VaultError::masterKeyExists()));
  EXPECT_FALSE(second.isUnlocked());
}

TEST_F(VaultTest, UnlockFailuresLeaveTheVaultAsItWas) {
  const std::pair<const char*, std::pair<std::optional<SecretBytes>, VaultError>> cases[] = {
      {"31-byte key", {SecretBytes(Bytes(31, 1)), VaultError::malformed()}},
      {"33-byte key", {SecretBytes(Bytes(33, 1)), VaultError::malformed()}},
      {"no key", {std::nullopt, VaultError::noMasterKey()}},
  };
  for (const auto& [what, c] : cases) {
    Vault locked(std::make_shared<InMemoryKeyStore>(c.first));
    EXPECT_TRUE(throwsError([&] { locked.unlock(reason); }, c.second)) << what;
    EXPECT_FALSE(locked.isUnlocked()) << what;
  }

  vault.createMasterKey();
  const auto before = vault.deriveKey("probe");
  store->setAuthenticationSucceeds(false);
  EXPECT_TRUE(throwsError([&] { vault.unlock(reason); }, VaultError::authenticationFailed()));
  EXPECT_TRUE(vault.isUnlocked());
  EXPECT_EQ(vault.deriveKey("probe"), before);
}

TEST_F(VaultTest, UnlockAsksEveryTimeButUnlockIfNeededOnlyWhenLocked) {
  auto counting = std::make_shared<CountingKeyStore>(SecretBytes(Bytes(32, 5)));
  Vault asking(counting);
  asking.unlockIfNeeded(reason);
  asking.unlockIfNeeded(reason);
  EXPECT_EQ(counting->reads, 1);
  asking.unlock("Show the recovery key");
  EXPECT_EQ(counting->reads, 2);
}

TEST_F(VaultTest, EraseLocksAndRemovesTheStoredKey) {
  vault.createMasterKey();
  vault.eraseMasterKey();
  EXPECT_FALSE(vault.isUnlocked());
  EXPECT_FALSE(vault.hasMasterKey());
  EXPECT_TRUE(throwsError([&] { vault.unlock(reason); }, VaultError::noMasterKey()));
}

TEST_F(VaultTest, WrappedKeysAreBoundToTheirOwnerAndKey) {
  vault.createMasterKey();
  const auto [folderKey, wrappedFolder] = vault.newFolderKey(folderA);
  EXPECT_TRUE(throwsError([&, &wrappedFolder = wrappedFolder] { vault.unwrapFolderKey(wrappedFolder, folderB); }, VaultError::cannotOpen()));
  EXPECT_TRUE(throwsError([&] { vault.unwrapFolderKey(WrappedKey{Bytes(27)}, folderA); }, VaultError::malformed()));

  Vault other(std::make_shared<InMemoryKeyStore>());
  other.createMasterKey();
  EXPECT_TRUE(throwsError([&, &wrappedFolder = wrappedFolder] { other.unwrapFolderKey(wrappedFolder, folderA); }, VaultError::cannotOpen()));

  // Moving a session: unwrap with the old folder key, wrap with the new one.
  const auto [sessionKey, wrappedSession] = vault.newSessionKey(session, folderKey);
  const auto [newFolderKey, ignored] = vault.newFolderKey(folderB);
  const auto moved = vault.wrapSessionKey(vault.unwrapSessionKey(wrappedSession, session, folderKey), session,
                                          newFolderKey);
  EXPECT_EQ(vault.unwrapSessionKey(moved, session, newFolderKey).symmetricKey, sessionKey.symmetricKey);
  EXPECT_TRUE(throwsError([&, &folderKey = folderKey] { vault.unwrapSessionKey(moved, session, folderKey); }, VaultError::cannotOpen()));
  EXPECT_TRUE(throwsError([&, &newFolderKey = newFolderKey] { vault.unwrapSessionKey(moved, folderA, newFolderKey); }, VaultError::cannotOpen()));
}

TEST_F(VaultTest, SealAndOpenWithAnyKeyWhileUnlocked) {
  vault.createMasterKey();
  const SessionKey key{SymmetricKey::random()};
  const Bytes associated = {'a', 'd'};
  const auto box = vault.seal(Bytes{'t', 'e', 'x', 't'}, key, associated);
  EXPECT_EQ(vault.open(box, key, associated), (Bytes{'t', 'e', 'x', 't'}));
  EXPECT_TRUE(throwsError([&] { vault.open(box, key, Bytes{'x'}); }, VaultError::cannotOpen()));
  vault.lock();
  EXPECT_TRUE(throwsError([&] { vault.open(box, key, associated); }, VaultError::locked()));
}

TEST_F(VaultTest, FilesComeBackByteForByteAsPrivateFiles) {
  vault.createMasterKey();
  const SessionKey key{SymmetricKey::random()};
  const auto oldMask = umask(0);
  for (std::size_t size : {0u, 1u, 65'535u, 65'536u, 65'537u, 200'000u}) {
    const auto plain = countingBytes(size);
    writeFile(folder / "plain", plain);
    writeFile(folder / "back", Bytes{9});
    std::filesystem::permissions(folder / "back", std::filesystem::perms::all);
    vault.sealFile(folder / "plain", folder / "sealed", key, context, FileProtection::complete);
    const auto frames = std::max<std::size_t>(1, (size + 65'535) / 65'536);
    EXPECT_EQ(std::filesystem::file_size(folder / "sealed"), 32 + size + 16 * frames) << size;
    vault.unsealFile(folder / "sealed", folder / "back", key, context);
    EXPECT_EQ(readFile(folder / "back"), plain) << size;
    for (const auto* name : {"sealed", "back"})
      EXPECT_EQ(std::filesystem::status(folder / name).permissions(),
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
          << name;
  }
  umask(oldMask);
}

TEST_F(VaultTest, FailedFileOperationsLeaveNoDestination) {
  vault.createMasterKey();
  const SessionKey key{SymmetricKey::random()};
  writeFile(folder / "plain", countingBytes(70'000));
  vault.sealFile(folder / "plain", folder / "sealed", key, context, FileProtection::complete);
  auto sealed = readFile(folder / "sealed");
  sealed.resize(sealed.size() - 100);
  writeFile(folder / "cut", sealed);

  EXPECT_TRUE(throwsError([&] { vault.unsealFile(folder / "cut", folder / "out", key, context); },
                          VaultError::cannotOpen()));
  EXPECT_TRUE(throwsError([&] { vault.unsealFile(folder / "sealed", folder / "out", key, Bytes{'x'}); },
                          VaultError::cannotOpen()));
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));

  EXPECT_TRUE(throwsError(
      [&] { vault.sealFile(folder / "absent", folder / "out", key, context, FileProtection::complete); },
      VaultError::io(ENOENT)));
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

TEST_F(VaultTest, DestinationSymlinkIsReplacedNotFollowed) {
  vault.createMasterKey();
  const SessionKey key{SymmetricKey::random()};
  writeFile(folder / "plain", Bytes{1, 2, 3});
  writeFile(folder / "victim", Bytes{7, 7});
  std::filesystem::create_symlink(folder / "victim", folder / "sealed");
  vault.sealFile(folder / "plain", folder / "sealed", key, context, FileProtection::complete);
  EXPECT_FALSE(std::filesystem::is_symlink(folder / "sealed"));
  EXPECT_EQ(readFile(folder / "victim"), (Bytes{7, 7}));
}

}  // namespace
