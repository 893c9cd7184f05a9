#include "Modes/ModeFolders.hpp"

#include <gtest/gtest.h>

using namespace tolva::Modes;
using namespace tolva::TolvaCore;

TEST(ModeFoldersTest, FolderKindsForEachMode) {
  using enum FolderKind;
  using Kinds = std::vector<FolderKind>;
  struct Row {
    RecordingMode mode;
    Kinds withoutGeneral;
    Kinds withGeneral;
  };
  // clang-format off
  const Row table[] = {
      {RecordingMode::session,      {patient},                        {patient}},
      {RecordingMode::meeting,      {group},                          {general, group}},
      {RecordingMode::lecture,      {course},                         {general, course}},
      {RecordingMode::conversation, {general, group, course, patient}, {general, group, course, patient}},
  };
  // clang-format on
  for (const auto& row : table) {
    EXPECT_EQ(ModeFolders::folderKinds(row.mode, false), row.withoutGeneral) << rawValue(row.mode);
    EXPECT_EQ(ModeFolders::folderKinds(row.mode, true), row.withGeneral) << rawValue(row.mode);
  }
}

TEST(ModeFoldersTest, ModesForEachFolderKind) {
  using enum RecordingMode;
  using Modes = std::vector<RecordingMode>;
  EXPECT_EQ(ModeFolders::modes(FolderKind::patient), (Modes{session, conversation}));
  EXPECT_EQ(ModeFolders::modes(FolderKind::group), (Modes{meeting, conversation}));
  EXPECT_EQ(ModeFolders::modes(FolderKind::course), (Modes{lecture, conversation}));
  EXPECT_EQ(ModeFolders::modes(FolderKind::general), (Modes{conversation, meeting, lecture}));
}

TEST(ModeFoldersTest, TheTwoTablesAgree) {
  // A mode offered in a folder kind can be held by that kind, and back.
  for (const auto kind : allCases<FolderKind>())
    for (const auto mode : allCases<RecordingMode>()) {
      const auto kinds = ModeFolders::folderKinds(mode, true);
      const auto modes = ModeFolders::modes(kind);
      EXPECT_EQ(std::find(modes.begin(), modes.end(), mode) != modes.end(),
                std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
          << rawValue(kind) << " " << rawValue(mode);
    }
}
