#include "SyncUI/SyncDeletion.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SyncUI;
using SettingsUI::BiometryKind;

namespace {

TEST(DeletionPrompt, OnAsksForTheScopeOffConfirmsOnThisDeviceWithWhatWasChosenIgnored) {
  struct Case {
    bool isOn;
    SyncDeletionScope chosen;
    DeletionPrompt prompt;
    SyncDeletionScope deleted;
    const char* title;
    const char* deleteTitle;
  };
  using enum SyncDeletionScope;
  const Case cases[] = {
      {true, everywhere, DeletionPrompt::chooseScope, everywhere, "Delete everything?",
       "Delete on all devices and in iCloud"},
      {true, thisDeviceOnly, DeletionPrompt::chooseScope, thisDeviceOnly, "Delete everything?",
       "Delete on this computer only"},
      {false, everywhere, DeletionPrompt::confirmOnThisDevice, thisDeviceOnly, "Delete everything on this computer?",
       "Delete on this computer only"},
      {false, thisDeviceOnly, DeletionPrompt::confirmOnThisDevice, thisDeviceOnly,
       "Delete everything on this computer?", "Delete on this computer only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.isOn << " " << static_cast<int>(c.chosen));
    // Problems, transfers and a missing key do not change what is asked.
    SyncStatus status;
    status.isOn = c.isOn;
    status.problems = {SignedOut{}};
    status.needsLibraryKey = true;
    const auto prompt = deletionPrompt(status);
    EXPECT_EQ(prompt, c.prompt);
    EXPECT_EQ(scopeToDelete(prompt, c.chosen), c.deleted);
    const auto text = deletionSheetText(prompt, c.chosen, std::nullopt, DeviceKind::mac, BiometryKind::none);
    EXPECT_EQ(text.title, c.title);
    EXPECT_EQ(text.deleteTitle, c.deleteTitle);
    EXPECT_EQ(text.authentication, "You will be asked for the computer's password.");
    // Only the prompt that chooses offers the two reaches.
    EXPECT_EQ(text.thisDeviceTitle.empty(), !c.isOn);
    EXPECT_EQ(text.everywhereDetail.empty(), !c.isOn);
  }
}

TEST(DeletionSheetText, WarningFollowsTheReachAndThePlainConfirmationNamesTheDevice) {
  const auto everywhere = deletionSheetText(DeletionPrompt::chooseScope, SyncDeletionScope::everywhere, 12,
                                            DeviceKind::mac, BiometryKind::touchID);
  EXPECT_EQ(everywhere.message, "iCloud sync is on, so choose how far the deletion goes.");
  EXPECT_EQ(everywhere.everywhereDetail.rfind("12 recordings, their transcripts", 0), 0u);
  EXPECT_EQ(everywhere.thisDeviceTitle, "On this computer only");
  EXPECT_EQ(everywhere.thisDeviceDetail,
            "This computer leaves sync and is emptied. iCloud and your other devices keep everything.");
  EXPECT_EQ(everywhere.warning.rfind("This cannot be undone. Once the key is destroyed", 0), 0u);
  EXPECT_EQ(everywhere.authentication, "You will be asked for Touch ID.");

  const auto here = deletionSheetText(DeletionPrompt::chooseScope, SyncDeletionScope::thisDeviceOnly, std::nullopt,
                                      DeviceKind::mac, BiometryKind::none);
  EXPECT_EQ(here.warning.rfind("This cannot be undone on this device.", 0), 0u);
  EXPECT_EQ(here.everywhereDetail.rfind("Every recording, its transcript", 0), 0u);

  const auto plain = deletionSheetText(DeletionPrompt::confirmOnThisDevice, SyncDeletionScope::everywhere, 12,
                                       DeviceKind::iPad, BiometryKind::none);
  EXPECT_EQ(plain.title, "Delete everything on this iPad?");
  EXPECT_EQ(plain.message,
            "Every recording and transcript on this iPad is deleted for good. This cannot be undone.");
  EXPECT_EQ(plain.deleteTitle, "Delete on this iPad only");
  EXPECT_TRUE(plain.warning.empty());  // the message already says it cannot be undone
}

}  // namespace
