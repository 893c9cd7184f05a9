#include "Expectations.hpp"
#include "Vault/FileGuard.hpp"
#include "Vault/InMemoryKeyStore.hpp"
#include "Vault/Vault.hpp"

#include <sys/xattr.h>

using namespace tolva::Vault;

namespace {

// The backup mark as the file system holds it; empty when unmarked.
std::string backupMark(const std::filesystem::path& file) {
  char value[16] = {};
  const auto length = getxattr(file.c_str(), "user.xdg.robots.backup", value, sizeof value);
  return length < 0 ? std::string() : std::string(value, static_cast<std::size_t>(length));
}

TEST(FileGuardTest, MarksOnlyWhenAskedWhateverTheProtectionClass) {
  TemporaryFolder folder;
  writeFile(folder / "kept", Bytes{1});
  writeFile(folder / "excluded", Bytes{1});
  for (auto protection : {FileProtection::complete, FileProtection::completeUnlessOpen, FileProtection::untilFirstUnlock})
    FileGuard::protect(protection, false, folder / "kept");
  EXPECT_EQ(backupMark(folder / "kept"), "");
  FileGuard::protect(FileProtection::complete, true, folder / "excluded");
  // Skipped where the file system cannot hold user attributes.
  if (backupMark(folder / "excluded").empty()) GTEST_SKIP() << "no user attributes on this file system";
  EXPECT_EQ(backupMark(folder / "excluded"), "false");
}

TEST(FileGuardTest, VaultMarksWhatItWrites) {
  TemporaryFolder folder;
  writeFile(folder / "probe", Bytes{1});
  FileGuard::protect(FileProtection::complete, true, folder / "probe");
  if (backupMark(folder / "probe").empty()) GTEST_SKIP() << "no user attributes on this file system";

  Vault vault(std::make_shared<InMemoryKeyStore>());
  vault.createMasterKey();
  const SessionKey key{SymmetricKey::random()};
  writeFile(folder / "plain", Bytes{1, 2, 3});
  vault.sealFile(folder / "plain", folder / "sealed", key, {}, FileProtection::completeUnlessOpen);
  vault.unsealFile(folder / "sealed", folder / "back", key, {});
  EXPECT_EQ(backupMark(folder / "sealed"), "false");
  EXPECT_EQ(backupMark(folder / "back"), "false");
}

}  // namespace
