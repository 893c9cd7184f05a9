#include "LibraryErasure/LibraryErasure.hpp"

#include "Platform/SecureStore/InMemorySecureStore.hpp"
#include "Platform/SecureStore/ScriptedAuthentication.hpp"
#include "Platform/SecureStore/SecretServiceStore.hpp"
#include "Platform/SecureStore/SecureStoreStatus.hpp"
#include "PrivateSecretService.hpp"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace tolva::LibraryErasure {
namespace {

namespace fs = std::filesystem;
using namespace PlatformSecureStore;
namespace status = SecureStoreStatus;

const SecureItemProtection plain{Accessibility::afterFirstUnlock, false};

// A data folder as the application keeps it, with a file that is not the
// library's beside it, and the library's keys in a real keyring.
class LibraryErasureTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { secrets = std::make_unique<PrivateSecretService>(); }
  static void TearDownTestSuite() { secrets.reset(); }

  void SetUp() override {
    root = fs::temp_directory_path() / ("tolva-erasure-" + std::to_string(::getpid()));
    fs::remove_all(root);
    data = root / "data";
    for (const char* folder : {"sound/2026", "scratch", "packs/en-small"}) fs::create_directories(data / folder);
    for (const char* file : {"records.sqlite", "records.sqlite-wal", "records.sqlite-shm", "sound/2026/a.sealed",
                             "sound/b.sealed", "scratch/chunk-1.pcm", "packs/en-small/model.bin", "settings.json"})
      std::ofstream(data / file) << "bytes";
    // A link out of the library: removing it must not reach what it points at.
    fs::create_directories(root / "elsewhere");
    std::ofstream(root / "elsewhere" / "keep.txt") << "not the library's";
    fs::create_directory_symlink(root / "elsewhere", data / "scratch" / "link");

    const auto service = "tolva.test.erasure." + std::to_string(::getpid());
    places = {data / "records.sqlite", data / "sound", data / "scratch", data / "packs",
              {{service, "library-key", false, std::nullopt}, {service, "sound-key", false, std::nullopt}}};
    unrelated = {service + ".other", "library-key", false, std::nullopt};
  }
  void TearDown() override { fs::remove_all(root); }

  std::set<std::string> remaining() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(data)) names.insert(fs::relative(entry.path(), data));
    return names;
  }

  void addKeys(SecureStore& store) {
    const std::vector<std::uint8_t> secret{1, 2, 3, 4};
    for (const auto& key : places.keys) ASSERT_EQ(store.add(key, plain, secret), status::success);
    ASSERT_EQ(store.add(unrelated, plain, secret), status::success);
  }

  static inline std::unique_ptr<PrivateSecretService> secrets;
  ScriptedAuthentication authentication;
  fs::path root, data;
  LibraryPlaces places;
  SecureItem unrelated;
};

TEST_F(LibraryErasureTest, RemovesTheLibraryAndItsKeysFromTheKeyringButKeepsPacksUnlessAsked) {
  SecretServiceStore keyring(authentication);
  addKeys(keyring);

  const auto report = eraseLibrary(places, keyring, false);
  EXPECT_TRUE(report.complete());
  EXPECT_EQ(remaining(), (std::set<std::string>{"packs", "packs/en-small", "packs/en-small/model.bin", "settings.json"}));
  EXPECT_TRUE(fs::exists(root / "elsewhere" / "keep.txt"));
  for (const auto& key : places.keys) EXPECT_EQ(keyring.find(key), status::itemNotFound) << key.account;
  EXPECT_EQ(keyring.find(unrelated), status::success);

  // Asked again, with the packs: what is already gone counts as removed.
  EXPECT_TRUE(eraseLibrary(places, keyring, true).complete());
  EXPECT_EQ(remaining(), (std::set<std::string>{"settings.json"}));
  EXPECT_EQ(keyring.remove(unrelated), status::success);
}

TEST_F(LibraryErasureTest, ReportsAKeyTheStoreWouldNotRemoveAndStillRemovesTheFiles) {
  InMemorySecureStore store(authentication);
  addKeys(store);
  store.scriptNext(InMemorySecureStore::Operation::remove, SecureReadResult{status::interactionNotAllowed, {}});
  const auto report = eraseLibrary(places, store, true);
  ASSERT_EQ(report.keysNotRemoved.size(), 1u);
  EXPECT_EQ(report.keysNotRemoved[0], places.keys[0]);
  EXPECT_TRUE(report.notRemoved.empty());
  EXPECT_EQ(store.find(places.keys[1]), status::itemNotFound);
  EXPECT_EQ(remaining(), (std::set<std::string>{"settings.json"}));
}

}  // namespace
}  // namespace tolva::LibraryErasure
