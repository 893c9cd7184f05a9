#include "Platform/StorageSpace/LinuxStorageSpace.hpp"
#include "Support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using tolva::Platform::LinuxStorageSpace;

TEST(LinuxStorageSpaceTest, AnswersForFoldersNotYetCreated) {
  const TempFolder root;
  std::ofstream(root.path() / "file") << "x";
  const LinuxStorageSpace space;
  const fs::path paths[] = {root.path(), root.path() / "missing" / "deeper", root.path() / "file" / "child",
                            fs::path("relative/missing")};
  for (const auto& path : paths) {
    const auto bytes = space.availableBytes(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    EXPECT_GT(*bytes, 0) << path;
  }
}
