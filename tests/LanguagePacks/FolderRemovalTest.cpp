#include "LanguagePacks/FolderRemoval.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using tolva::LanguagePacks::removeWithoutFollowingLinks;

TEST(FolderRemovalTest, RemovesTreesFilesAndLinksButNeverWhatLinksPointAt) {
  const TempFolder temp;
  const fs::path target = temp.path() / "target";
  fs::create_directories(target / "inner");
  std::ofstream(target / "inner" / "keep") << "k";

  const fs::path tree = temp.path() / "tree";
  fs::create_directories(tree / "a" / "b" / ".hidden");
  std::ofstream(tree / "a" / "b" / ".hidden" / "f") << "f";
  std::ofstream(tree / "top") << "t";
  fs::create_directory_symlink(target, tree / "a" / "to-folder");
  fs::create_symlink(target / "inner" / "keep", tree / "a" / "b" / "to-file");
  fs::create_symlink(temp.path() / "nowhere", tree / "dangling");

  const fs::path link = temp.path() / "link";
  fs::create_directory_symlink(target, link);
  const fs::path file = temp.path() / "file";
  std::ofstream(file) << "x";

  for (const fs::path& path : {tree, link, file, temp.path() / "missing", temp.path() / "missing" / "deeper"}) {
    removeWithoutFollowingLinks(path);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
  }
  EXPECT_TRUE(fs::exists(target / "inner" / "keep"));

  fs::create_directories(tree / "x");
  removeWithoutFollowingLinks(tree / "");  // a trailing slash names the same folder
  EXPECT_FALSE(fs::exists(tree));
}
