#include "TolvaCore/PrivateFiles.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

using namespace tolva::TolvaCore;
namespace fs = std::filesystem;

namespace {
fs::perms modeOf(const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; }
}  // namespace

TEST(PrivateFilesTest, FoldersAndFilesArePrivateWhateverTheUmask) {
  const fs::path root = fs::temp_directory_path() / ("tolva-private-" + std::to_string(::getpid()));
  fs::remove_all(root);
  const mode_t old = ::umask(0);
  createPrivateFolders(root / "a" / "b");
  writePrivateFileAtomically(root / "a" / "b" / "file", "one");
  ::umask(old);
  EXPECT_EQ(modeOf(root), fs::perms::owner_all);
  EXPECT_EQ(modeOf(root / "a"), fs::perms::owner_all);
  EXPECT_EQ(modeOf(root / "a" / "b"), fs::perms::owner_all);
  EXPECT_EQ(modeOf(root / "a" / "b" / "file"), fs::perms::owner_read | fs::perms::owner_write);
  fs::remove_all(root);
}

TEST(PrivateFilesTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFiles) {
  const fs::path root = fs::temp_directory_path() / ("tolva-atomic-" + std::to_string(::getpid()));
  fs::remove_all(root);
  createPrivateFolders(root);
  writePrivateFileAtomically(root / "launches", "1");
  writePrivateFileAtomically(root / "launches", "22");
  EXPECT_EQ(readWholeFile(root / "launches"), "22");
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
  EXPECT_EQ(readWholeFile(root / "missing"), std::nullopt);
  EXPECT_THROW(writePrivateFileAtomically(root / "no-such-folder" / "x", "y"), std::system_error);
  fs::remove_all(root);
}
