// The library key kept in a shared folder for simulated devices: the carried
// key, the left mark of one device, and the files they are kept in.
#include "SharedFolderCloud/SharedFolderKeychain.hpp"
#include "TemporaryFolder.hpp"
#include "TolvaCore/PrivateFiles.hpp"
#include "Vault/LibraryKeyError.hpp"

#include <sys/stat.h>

namespace tolva::SharedFolderCloud {
namespace {

using Testing::TemporaryFolder;
using Vault::LibraryKey;

class SharedFolderKeychainTest : public ::testing::Test {
 protected:
  TemporaryFolder temporary;
  std::filesystem::path shared = temporary.path / "shared";
  SharedFolderKeychain thisDevice{shared, temporary.path / "this"};
  SharedFolderKeychain otherDevice{shared, temporary.path / "other"};
  LibraryKey key = LibraryKey::generate();
  LibraryKey another = LibraryKey::generate();

  std::filesystem::path carriedFile() const { return shared / "keychain-library-key"; }
  std::filesystem::path leftFile() const { return temporary.path / "this" / "keychain-library-key-left"; }
};

TEST_F(SharedFolderKeychainTest, WithNothingStoredThereIsNoKeyAndNothingToMark) {
  EXPECT_FALSE(thisDevice.readLibraryKey());
  thisDevice.markLibraryKeyLeft();
  EXPECT_FALSE(std::filesystem::exists(leftFile()));
  thisDevice.deleteLibraryKey();
}

TEST_F(SharedFolderKeychainTest, ASavedKeyIsEighteenPrivateBytesEveryDeviceReads) {
  thisDevice.saveLibraryKey(key);
  const auto seed = TolvaCore::readWholeFile(carriedFile());
  ASSERT_TRUE(seed);
  EXPECT_EQ(seed->size(), 18u);
  struct stat file {}, folder {};
  ::stat(carriedFile().c_str(), &file);
  ::stat(shared.c_str(), &folder);
  EXPECT_EQ(file.st_mode & 0777, 0600u);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(otherDevice.readLibraryKey(), key);
}

TEST_F(SharedFolderKeychainTest, AnotherKeyIsNeverWrittenOverAStoredOne) {
  thisDevice.saveLibraryKey(key);
  thisDevice.saveLibraryKey(key);
  EXPECT_THROW(otherDevice.saveLibraryKey(another), Vault::LibraryKeyError);
  EXPECT_EQ(thisDevice.readLibraryKey(), key);

  // A seed of the wrong length is no key, and is replaced.
  TolvaCore::writePrivateFileAtomically(carriedFile(), std::string(17, 'x'));
  EXPECT_FALSE(thisDevice.readLibraryKey());
  thisDevice.saveLibraryKey(another);
  EXPECT_EQ(otherDevice.readLibraryKey(), another);
}

TEST_F(SharedFolderKeychainTest, LeavingHidesTheKeyOnThisDeviceOnlyUntilItIsSavedAgain) {
  thisDevice.saveLibraryKey(key);
  thisDevice.markLibraryKeyLeft();
  EXPECT_EQ(TolvaCore::readWholeFile(leftFile())->size(), 16u);
  EXPECT_FALSE(thisDevice.readLibraryKey());
  EXPECT_EQ(otherDevice.readLibraryKey(), key);

  thisDevice.saveLibraryKey(key);
  EXPECT_EQ(thisDevice.readLibraryKey(), key);
  EXPECT_FALSE(std::filesystem::exists(leftFile()));
}

TEST_F(SharedFolderKeychainTest, TheLeftMarkHidesOnlyTheKeyItWasMadeFor) {
  thisDevice.saveLibraryKey(key);
  thisDevice.markLibraryKeyLeft();
  otherDevice.deleteLibraryKey();
  otherDevice.saveLibraryKey(another);
  EXPECT_EQ(thisDevice.readLibraryKey(), another);
}

TEST_F(SharedFolderKeychainTest, DeletingRemovesTheKeyForEveryDeviceAndClearsTheMark) {
  thisDevice.saveLibraryKey(key);
  thisDevice.markLibraryKeyLeft();
  thisDevice.deleteLibraryKey();
  EXPECT_FALSE(otherDevice.readLibraryKey());
  EXPECT_FALSE(std::filesystem::exists(leftFile()));
}

}  // namespace
}  // namespace tolva::SharedFolderCloud
