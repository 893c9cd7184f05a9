#include "Tolva/InstanceError.hpp"
#include "Tolva/InstanceFolder.hpp"

#include "OtherUser.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <vector>

using namespace tolva::Tolva;
namespace fs = std::filesystem;

namespace {

unsigned modeOf(const fs::path& path) {
  struct stat status {};
  lstat(path.c_str(), &status);
  return status.st_mode & 07777;
}

}  // namespace

TEST(InstanceFolderTest, LivesInTheRuntimeFolderUnderTheApplicationIdentifier) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string before = saved ? saved : "";
  setenv("XDG_RUNTIME_DIR", "/run/user/1234", 1);
  EXPECT_EQ(instanceFolderPath(), fs::path("/run/user/1234/app.tolva.Tolva"));
  // Without a runtime folder (or with a relative one) the temporary folder
  // serves, one folder per user.
  setenv("XDG_RUNTIME_DIR", "relative", 1);
  const auto fallback = fs::temp_directory_path() / ("app.tolva.Tolva-" + std::to_string(geteuid()));
  EXPECT_EQ(instanceFolderPath(), fallback);
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(instanceFolderPath(), fallback);
  if (saved) setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
}

TEST(InstanceFolderTest, IsMadeOrMadePrivate) {
  TempFolder root;
  const auto made = root.path() / "made";
  preparePrivateFolder(made);
  EXPECT_EQ(modeOf(made), 0700u);

  const auto loose = root.path() / "loose";
  fs::create_directory(loose);
  fs::permissions(loose, fs::perms(0755));
  preparePrivateFolder(loose);
  EXPECT_EQ(modeOf(loose), 0700u);
}

TEST(InstanceFolderTest, RefusesWhatIsNotAFolderOfThisUser) {
  TempFolder root;
  const auto target = root.path() / "target";
  fs::create_directory(target);
  fs::permissions(target, fs::perms(0755));
  fs::create_directory_symlink(target, root.path() / "link");
  std::ofstream(root.path() / "file") << "x";
  std::vector<fs::path> refused = {root.path() / "link", root.path() / "file", root.path() / "missing" / "inner"};
  if (canBecomeAnotherUser()) {
    fs::create_directory(root.path() / "theirs");
    ASSERT_EQ(chown((root.path() / "theirs").c_str(), nobodyUser, nobodyUser), 0);
    refused.push_back(root.path() / "theirs");
  }
  for (const auto& path : refused) {
    try {
      preparePrivateFolder(path);
      ADD_FAILURE() << path << " was taken";
    } catch (const InstanceError& error) {
      EXPECT_EQ(error.kind, InstanceError::Case::folderNotPrivate) << path;
    }
  }
  EXPECT_EQ(modeOf(target), 0755u);  // the link's target is left alone
}
