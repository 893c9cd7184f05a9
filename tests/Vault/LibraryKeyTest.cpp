#include "Expectations.hpp"
#include "Vault/LibraryKey.hpp"
#include "Vault/Labels.hpp"
#include "Vault/VaultError.hpp"

#include <set>

using namespace tolva::Vault;
using tolva::TolvaCore::Uuid;

namespace {

const auto folder = *Uuid::parse("ABCDEF01-2345-4678-9ABC-DEF012345678");

TEST(LibraryKeyTest, SeedsAreEighteenFreshBytesAndOtherLengthsAreRefused) {
  const auto first = LibraryKey::generate();
  const auto second = LibraryKey::generate();
  EXPECT_EQ(first.seed().size(), 18u);
  EXPECT_FALSE(first == second);
  for (std::size_t size : {0u, 17u, 19u})
    EXPECT_TRUE(throwsError([&] { LibraryKey(Bytes(size, 1)); }, VaultError::malformed())) << size;

  Bytes buffer(18, 9);
  const LibraryKey copied(buffer);
  buffer[0] = 0;
  EXPECT_EQ(copied.seed()[0], 9);
}

TEST(LibraryKeyTest, CheckValueIdentifiesTheSeed) {
  const auto key = LibraryKey::generate();
  const LibraryKey rebuilt(key.seed());
  EXPECT_EQ(rebuilt.checkValue(), key.checkValue());
  EXPECT_NE(LibraryKey::generate().checkValue(), key.checkValue());
}

TEST(LibraryKeyTest, FolderKeysTravelToDevicesWithTheSameLibraryKey) {
  const auto key = LibraryKey::generate();
  const FolderKey folderKey{SymmetricKey::random()};
  const auto box = key.wrapFolderKey(folderKey, folder);
  EXPECT_EQ(box.size(), 60u);

  const LibraryKey otherDevice(key.seed());
  EXPECT_EQ(otherDevice.unwrapFolderKey(box, folder).symmetricKey, folderKey.symmetricKey);
  EXPECT_TRUE(throwsError([&] { otherDevice.unwrapFolderKey(box, Uuid::random()); }, VaultError::cannotOpen()));
  EXPECT_TRUE(
      throwsError([&] { LibraryKey::generate().unwrapFolderKey(box, folder); }, VaultError::cannotOpen()));
  EXPECT_TRUE(throwsError([&] { key.unwrapFolderKey(Bytes(20), folder); }, VaultError::malformed()));
}

TEST(LibraryKeyTest, RecordNamesAreStableOpaqueLowerCaseHex) {
  const auto key = LibraryKey::generate();
  const auto name = key.recordKey().recordName("Folder", folder);
  ASSERT_EQ(name.size(), 32u);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
  // The identifier always enters as its upper-case text, however it was read.
  const auto sameFolder = *Uuid::parse("abcdef01-2345-4678-9abc-def012345678");
  EXPECT_EQ(LibraryKey(key.seed()).recordKey().recordName("Folder", sameFolder), name);

  const std::set<std::string> names = {name, key.recordKey().recordName("LogEntry", folder),
                                       key.recordKey().recordName("Folder", Uuid::random()),
                                       LibraryKey::generate().recordKey().recordName("Folder", folder)};
  EXPECT_EQ(names.size(), 4u);
}

TEST(LibraryKeyTest, RecordKeyRoundTripsThroughItsStoredBytes) {
  const auto recordKey = LibraryKey::generate().recordKey();
  const auto restored = RecordKey::fromData(recordKey.data());
  EXPECT_EQ(restored, recordKey);
  const Bytes associated = {'F', 'o', 'l', 'd', 'e', 'r'};
  const auto box = recordKey.seal(Bytes{1, 2, 3}, associated);
  EXPECT_EQ(restored.open(box, associated), (Bytes{1, 2, 3}));
  EXPECT_TRUE(throwsError([&] { restored.open(box, Bytes{'x'}); }, VaultError::cannotOpen()));
  for (std::size_t size : {31u, 33u})
    EXPECT_TRUE(throwsError([&] { RecordKey::fromData(Bytes(size)); }, VaultError::malformed())) << size;
}

TEST(LibraryKeyTest, LeftTagIsUnlikeEveryOtherValueOfTheSeed) {
  const auto key = LibraryKey::generate();
  const auto tag = key.leftTag();
  const Bytes tagBytes(tag.begin(), tag.end());
  const auto check = key.checkValue();
  EXPECT_NE(Bytes(tag.begin(), tag.begin() + 16), Bytes(check.begin(), check.end()));
  const auto record = key.recordKey().data();
  EXPECT_NE(tagBytes, record);
  for (auto label : {Labels::libraryFolderWrap, Labels::recordKey, Labels::keyCheck}) {
    const auto derived = key.deriveKey(label);
    EXPECT_NE(tagBytes, Bytes(derived.bytes().begin(), derived.bytes().end())) << label;
  }
  EXPECT_EQ(LibraryKey(key.seed()).leftTag(), tag);
}

}  // namespace
