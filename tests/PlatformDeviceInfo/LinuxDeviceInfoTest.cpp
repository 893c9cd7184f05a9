#include "Platform/DeviceInfo/LinuxMachineMemory.hpp"
#include "Platform/DeviceInfo/LinuxStorageSpace.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace tolva::Platform;

TEST(LinuxStorageSpaceTest, AnswersForFoldersNotYetCreated) {
  const fs::path root = fs::temp_directory_path() / ("packs-space-" + std::to_string(::getpid()));
  fs::create_directories(root);
  std::ofstream(root / "file") << "x";
  const LinuxStorageSpace space;
  for (const fs::path& path : {root, root / "missing" / "deeper", root / "file" / "child", fs::path("relative/missing")}) {
    const auto bytes = space.availableBytes(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    EXPECT_GT(*bytes, 0) << path;
  }
  fs::remove_all(root);
}

TEST(LinuxMachineMemoryTest, ReportsAtLeastSomeMemory) {
  // Any machine that builds this has well over 64 MiB.
  EXPECT_GT(LinuxMachineMemory().physicalBytes(), 64ULL << 20);
}
