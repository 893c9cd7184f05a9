#include "AppServices/AppPaths.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace tolva::AppServices;
namespace fs = std::filesystem;

TEST(AppPathsTest, CreateFoldersMakesTheFixedFoldersAndKeepsWhatIsThere) {
  TempFolder temp;
  const AppPaths paths{temp.path() / "Tolva"};
  paths.createFolders();
  for (const auto& folder : {paths.root, paths.records(), paths.audio(), paths.packs(), paths.scratch()}) {
    EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
  EXPECT_FALSE(fs::exists(paths.recordings()));
  EXPECT_FALSE(fs::exists(paths.diagnostics()));
  std::ofstream(paths.records() / "library.sqlite") << "kept";
  paths.createFolders();
  EXPECT_TRUE(fs::exists(paths.records() / "library.sqlite"));
}

TEST(AppPathsTest, ResetScratchEmptiesOnlyScratch) {
  TempFolder temp;
  const AppPaths paths{temp.path()};
  paths.createFolders();
  const auto session = tolva::TolvaCore::Uuid::random();
  fs::create_directories(paths.scratchFolder(session));
  std::ofstream(paths.scratchFolder(session) / "mix.caf") << "x";
  std::ofstream(paths.audio() / "kept") << "x";
  std::ofstream(paths.packs() / "kept") << "x";
  for (const auto& folder : {paths.recordings(), paths.diagnostics()}) {
    fs::create_directories(folder);
    std::ofstream(folder / "kept") << "x";
  }
  paths.resetScratch();
  EXPECT_TRUE(fs::is_directory(paths.scratch()));
  EXPECT_TRUE(fs::is_empty(paths.scratch()));
  EXPECT_TRUE(fs::exists(paths.audio() / "kept"));
  EXPECT_TRUE(fs::exists(paths.packs() / "kept"));
  EXPECT_TRUE(fs::exists(paths.recordings() / "kept"));
  EXPECT_TRUE(fs::exists(paths.diagnostics() / "kept"));

  fs::remove_all(paths.scratch());
  paths.resetScratch();
  EXPECT_TRUE(fs::is_directory(paths.scratch()));
}

TEST(AppPathsTest, SessionFoldersAreNamedByUpperCaseId) {
  const AppPaths paths{"/data/Tolva"};
  const auto session = *tolva::TolvaCore::Uuid::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
  EXPECT_EQ(paths.audioFolder(session), fs::path("/data/Tolva/audio/E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
  EXPECT_EQ(paths.scratchFolder(session), fs::path("/data/Tolva/scratch/E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
  EXPECT_EQ(paths.recordings(), fs::path("/data/Tolva/recordings"));
  EXPECT_EQ(paths.diagnostics(), fs::path("/data/Tolva/diagnostics"));
}

TEST(AppPathsTest, StandardRootFollowsTheUserDataFolder) {
  TempFolder temp;
  ::setenv("XDG_DATA_HOME", (temp.path() / "data").c_str(), 1);
  const auto paths = AppPaths::standard();
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(paths.root, temp.path() / "data" / "Tolva");
  EXPECT_TRUE(fs::is_directory(temp.path() / "data"));
  EXPECT_FALSE(fs::exists(paths.root));
}
