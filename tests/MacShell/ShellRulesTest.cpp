// The lock screen's wording, what the main window shows by phase and lock,
// and the import strip, as tables.
#include "MacShell/ImportStrip.hpp"
#include "MacShell/LockTexts.hpp"
#include "MacShell/RootScene.hpp"

#include <gtest/gtest.h>

namespace tolva::MacShell {
namespace {

using AppModel::Phase;
using SettingsUI::AutoLockDelay;

TEST(LockTextsTest, TheNoteFollowsTheStateAndTheLabelTheBiometry) {
  struct Case {
    LockState state;
    bool hasNote;
    std::optional<std::string> passwordLabel;  // with no biometry
    bool startOver;
  };
  const std::vector<Case> cases{
      {LockState::locked, false, "Unlock with Password", false},
      {LockState::unlocking, false, std::nullopt, false},
      {LockState::failed, true, "Unlock with Password", false},
      {LockState::biometryUnavailable, true, "Unlock with Password", false},
      {LockState::passcodeMissing, true, "Check Again", false},
      {LockState::keyMissing, true, "Check Again", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    EXPECT_EQ(lockNote(c.state).has_value(), c.hasNote);
    EXPECT_EQ(unlockLabel(c.state, BiometryKind::none), c.passwordLabel);
    EXPECT_EQ(SettingsUI::offersStartOver(c.state), c.startOver);
  }
  for (const auto biometry : {BiometryKind::none, BiometryKind::faceID, BiometryKind::opticID})
    EXPECT_EQ(unlockLabel(LockState::failed, biometry), "Unlock with Password");
  EXPECT_EQ(unlockLabel(LockState::failed, BiometryKind::touchID), "Unlock with Touch ID");
  EXPECT_EQ(unlockLabel(LockState::keyMissing, BiometryKind::touchID), "Check Again");
  EXPECT_EQ(lockNote(LockState::failed, "en"), lockNote(LockState::failed, "de"));  // no table yet: English
}

TEST(RootSceneTest, PhaseAndLockChooseTheContentAndTheCover) {
  const auto scene = [](Phase phase, std::optional<LockState> lock, bool hasSetup = true) {
    RootInputs in;
    in.phase = phase;
    in.lock = lock;
    in.hasSetup = hasSetup;
    return rootScene(in);
  };
  EXPECT_EQ(scene(Phase::launching, LockState::locked), (RootScene{RootContent::brandCover, RootCover::none}));
  EXPECT_EQ(scene(Phase::failed, std::nullopt), (RootScene{RootContent::launchFailed, RootCover::none}));
  EXPECT_EQ(scene(Phase::setup, LockState::locked), (RootScene{RootContent::setup, RootCover::none}));
  EXPECT_EQ(scene(Phase::setup, std::nullopt, false), (RootScene{RootContent::nothing, RootCover::none}));
  EXPECT_EQ(scene(Phase::main, std::nullopt), (RootScene{RootContent::library, RootCover::none}));
  for (const auto lock : {LockState::locked, LockState::unlocking, LockState::keyMissing})
    EXPECT_EQ(scene(Phase::main, lock), (RootScene{RootContent::brandCover, RootCover::lock}));
}

TEST(RootSceneTest, ThePrivacyCoverHidesTheLibraryOnlyWhenLeavingLocksAtOnce) {
  RootInputs away;
  away.phase = Phase::main;
  away.isAppActive = false;
  EXPECT_EQ(rootScene(away).cover, RootCover::privacy);
  auto in = away;
  in.isAppActive = true;
  EXPECT_EQ(rootScene(in).cover, RootCover::none);
  in = away;
  in.locksWhenLeft = false;
  EXPECT_EQ(rootScene(in).cover, RootCover::none);
  in = away;
  in.autoLock = AutoLockDelay::oneMinute;
  EXPECT_EQ(rootScene(in).cover, RootCover::none);
  in = away;
  in.isUITesting = true;
  EXPECT_EQ(rootScene(in).cover, RootCover::none);
  in = away;
  in.phase = Phase::setup;
  in.hasSetup = true;
  EXPECT_EQ(rootScene(in).cover, RootCover::none);
}

TEST(ImportStripTest, CountsTheFileBeingCopiedAndNeverDrawsAnEmptyTotal) {
  EXPECT_EQ(importStrip(0, 3), (ImportStrip{"Copying 1 of 3 into the library", 0, 3}));
  EXPECT_EQ(importStrip(2, 3).text, "Copying 3 of 3 into the library");
  EXPECT_EQ(importStrip(0, 0).total, 1);
}

}  // namespace
}  // namespace tolva::MacShell
