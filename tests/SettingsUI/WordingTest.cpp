#include "SettingsUI/AppUseSwitch.hpp"
#include "SettingsUI/DeleteEverythingWording.hpp"
#include "SettingsUI/LockWording.hpp"
#include "SettingsUI/PrivacyHome.hpp"
#include "SettingsUI/PrivacyWording.hpp"
#include "SettingsUI/SettingsStrings.hpp"
#include "TolvaCore/RawEnumeration.hpp"

#include <gtest/gtest.h>

namespace tolva::SettingsUI {
namespace {

using DeviceCapacity::DeviceKind;
using TolvaUI::LibraryReach;

TEST(PrivacyWording, SentencesByReachAndKind) {
  struct Case {
    LibraryReach reach;
    DeviceKind kind;
    const char* networkSecond;
    const char* summarySecondStart;
  };
  for (const auto& c : {
           Case{LibraryReach::iCloud, DeviceKind::iPhone,
                "Recordings and transcripts are encrypted on the device before they go to iCloud.",
                "iCloud sync is on, so your recordings and transcripts are encrypted on this device before"},
           Case{LibraryReach::iCloud, DeviceKind::mac,
                "Recordings and transcripts are encrypted on this computer before they go to iCloud.",
                "iCloud sync is on, so your recordings and transcripts are encrypted on this computer before"},
           Case{LibraryReach::thisDevice, DeviceKind::iPad,
                "Recordings and transcripts stay on the device unless you turn on iCloud sync.",
                "Your recordings and transcripts stay on this device unless"},
           Case{LibraryReach::thisDevice, DeviceKind::mac,
                "Recordings and transcripts stay on this computer unless you turn on iCloud sync.",
                "Your recordings and transcripts stay on this computer unless"},
       }) {
    const PrivacyWording wording{c.reach, c.kind};
    const auto network = wording.networkParagraphs();
    ASSERT_EQ(network.size(), 2u);
    EXPECT_EQ(network[1], c.networkSecond);
    EXPECT_EQ(network[0].find("for iCloud sync") != std::string::npos, c.reach == LibraryReach::iCloud);
    const auto summary = wording.summaryParagraphs();
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[1].rfind(c.summarySecondStart, 0), 0u) << summary[1];
    EXPECT_EQ(summary[2].rfind("A diagnostics report is sent only", 0), 0u);
  }
  for (const auto reach : {LibraryReach::iCloud, LibraryReach::thisDevice}) {
    const PrivacyWording phone{reach, DeviceKind::iPhone}, pad{reach, DeviceKind::iPad};
    EXPECT_EQ(phone.networkParagraphs(), pad.networkParagraphs());
    EXPECT_EQ(phone.summaryParagraphs(), pad.summaryParagraphs());
    EXPECT_EQ(phone.setupPromise(), pad.setupPromise());
    EXPECT_EQ(phone.backupParagraphs().size(), reach == LibraryReach::iCloud ? 2u : 1u);
  }
}

TEST(PrivacyWording, DeletionSentencesAndEquality) {
  const auto local = PrivacyWording{LibraryReach::thisDevice, DeviceKind::iPhone}.deletionParagraphs();
  ASSERT_EQ(local.size(), 1u);
  EXPECT_NE(local[0].find("on this computer"), std::string::npos);
  const auto synced = PrivacyWording{LibraryReach::iCloud, DeviceKind::iPad}.deletionParagraphs();
  ASSERT_EQ(synced.size(), 2u);
  EXPECT_EQ(synced[1], "This iPad leaves sync and is emptied. iCloud and your other devices keep everything.");
  EXPECT_EQ(PrivacyWording::iCloudParagraphs().size(), 3u);
  EXPECT_NE((PrivacyWording{LibraryReach::iCloud, DeviceKind::mac}), (PrivacyWording{LibraryReach::iCloud, DeviceKind::iPad}));
}

// The desktop application runs on a computer: no sentence it shows names a
// phone or a Mac.
TEST(DeviceWording, ComputerTextsNameNoOtherDevice) {
  std::vector<std::string> texts;
  for (const auto reach : {LibraryReach::thisDevice, LibraryReach::iCloud}) {
    const PrivacyWording wording{reach, DeviceKind::mac};
    for (const auto& list : {wording.networkParagraphs(), wording.summaryParagraphs(), wording.backupParagraphs(),
                             wording.deletionParagraphs()})
      texts.insert(texts.end(), list.begin(), list.end());
    texts.push_back(wording.setupPromise());
    texts.push_back(wording.offlineSentence());
  }
  for (const auto state : {LockState::failed, LockState::biometryUnavailable, LockState::passcodeMissing,
                           LockState::keyMissing})
    for (const auto biometry : {BiometryKind::none, BiometryKind::touchID})
      texts.push_back(*lockMessage(state, biometry));
  for (const auto biometry : {BiometryKind::none, BiometryKind::faceID}) {
    texts.push_back(unlockRow(biometry).title);
    texts.push_back(unlockRow(biometry).subtitle);
  }
  texts.push_back(deleteFootnote(false));
  texts.push_back(deletionConfirmationMessage(true, DeviceKind::mac));
  texts.push_back(authenticationSentence(BiometryKind::none, DeviceKind::mac));
  texts.push_back(deleteButtonTitle(SyncDeletionScope::thisDeviceOnly, DeviceKind::mac));
  texts.push_back(thisDeviceOnlyText(DeviceKind::mac));
  texts.push_back(PrivacyWording::shareMessage());
  for (const auto& text : texts) {
    EXPECT_EQ(text.find("phone"), std::string::npos) << text;
    EXPECT_EQ(text.find("Mac"), std::string::npos) << text;
  }
  EXPECT_EQ(leavingSyncText(DeviceKind::mac),
            "This computer leaves sync and is emptied. iCloud and your other devices keep everything.");
}

TEST(SettingsStrings, JoinedTextAndFormats) {
  EXPECT_EQ(joinedText({}), "");
  EXPECT_EQ(joinedText({"One."}), "One.");
  EXPECT_EQ(joinedText({"One.", "Two.", "Three."}), "One. Two. Three.");
  EXPECT_EQ(localizedFormat("%@ · %@", {"a", "b"}), "a · b");
  EXPECT_EQ(localizedNumber("After %lld minutes", 15), "After 15 minutes");
  // A value that itself holds a placeholder is not filled again.
  EXPECT_EQ(localizedFormat("%@ %@", {"%@", "x"}), "%@ x");
}

TEST(ServiceValues, BiometryReadsOnlyItsExactTexts) {
  EXPECT_EQ(TolvaCore::fromRawValue<BiometryKind>("touchID"), BiometryKind::touchID);
  EXPECT_FALSE(TolvaCore::fromRawValue<BiometryKind>("TouchID"));
  EXPECT_FALSE(TolvaCore::fromRawValue<BiometryKind>("fingerprint"));
}

TEST(LockWording, MessagesAndUnlockButtonByStateAndBiometry) {
  struct Case {
    LockState state;
    BiometryKind biometry;
    UnlockButton button;
    bool hasMessage;
  };
  for (const auto& c : {
           Case{LockState::locked, BiometryKind::faceID, {"Unlock with Face ID", "faceid", true}, false},
           Case{LockState::unlocking, BiometryKind::touchID, {"Waiting for Touch ID", "touchid", false}, false},
           Case{LockState::unlocking, BiometryKind::none, {"Unlock with the passcode", "lock.open", false}, false},
           Case{LockState::failed, BiometryKind::opticID, {"Unlock with Optic ID", "opticid", true}, true},
           Case{LockState::biometryUnavailable, BiometryKind::faceID, {"Unlock with the passcode", "lock.open", true}, true},
           Case{LockState::passcodeMissing, BiometryKind::faceID, {"Check again", "lock.open", true}, true},
           Case{LockState::keyMissing, BiometryKind::none, {"Check again", "lock.open", true}, true},
       }) {
    EXPECT_EQ(unlockButton(c.state, c.biometry), c.button) << c.button.title;
    EXPECT_EQ(lockMessage(c.state, c.biometry).has_value(), c.hasMessage) << c.button.title;
    EXPECT_EQ(offersStartOver(c.state), c.state == LockState::keyMissing);
  }
  EXPECT_EQ(*lockMessage(LockState::biometryUnavailable, BiometryKind::faceID),
            "Face ID is not available right now. Unlock with the computer's password.");
  EXPECT_EQ(lockMessage(LockState::biometryUnavailable, BiometryKind::none)->rfind("Face or fingerprint", 0), 0u);
}

TEST(DeleteEverythingWording, CountsScopesAndAuthentication) {
  for (const auto count : {std::optional<long long>{}, std::optional<long long>{0}, std::optional<long long>{-3}})
    EXPECT_EQ(everywhereDetail(count).rfind("Every recording", 0), 0u);
  EXPECT_EQ(everywhereDetail(12).rfind("12 recordings, their transcripts", 0), 0u);
  EXPECT_EQ(authenticationSentence(BiometryKind::none, DeviceKind::mac), "You will be asked for the computer's password.");
  EXPECT_EQ(authenticationSentence(BiometryKind::none, DeviceKind::iPhone), "You will be asked for the passcode.");
  EXPECT_EQ(authenticationSentence(BiometryKind::faceID, DeviceKind::mac), "You will be asked for Face ID.");
  EXPECT_EQ(deleteButtonTitle(SyncDeletionScope::everywhere, DeviceKind::iPad), "Delete on all devices and in iCloud");
  EXPECT_EQ(deleteButtonTitle(SyncDeletionScope::thisDeviceOnly, DeviceKind::iPad), "Delete on this iPad only");
  EXPECT_NE(deletionWarning(SyncDeletionScope::everywhere), deletionWarning(SyncDeletionScope::thisDeviceOnly));
  EXPECT_FALSE(syncFailureMessage(SyncFailure::cancelled));
  EXPECT_NE(syncFailureMessage(SyncFailure::iCloudUnavailable)->find("on for Tolva,"), std::string::npos);
}

TEST(AppUseSwitch, SwitchingOffAsksOnlyWithPatientFiles) {
  AppUseSwitch none{Modes::AppUse::therapy};
  none.turn(false, 0);
  EXPECT_EQ(none.use, Modes::AppUse::general);
  EXPECT_FALSE(none.isConfirmingSwitchOff);
  EXPECT_EQ(none.detail(), "Off: recording and transcription only");

  AppUseSwitch three{Modes::AppUse::therapy};
  three.turn(false, 3);
  EXPECT_EQ(three.use, Modes::AppUse::therapy);
  EXPECT_TRUE(three.isConfirmingSwitchOff);
  EXPECT_EQ(AppUseSwitch::confirmationMessage(3).rfind("Your 3 patient files stay as they are", 0), 0u);
  three.cancelSwitchOff();
  EXPECT_EQ(three.use, Modes::AppUse::therapy);
  three.turn(false, 3);
  three.confirmSwitchOff();
  EXPECT_EQ(three.use, Modes::AppUse::general);
  EXPECT_FALSE(three.isConfirmingSwitchOff);
  three.turn(true, 3);
  EXPECT_EQ(three.use, Modes::AppUse::therapy);
  EXPECT_FALSE(three.isConfirmingSwitchOff);
  EXPECT_EQ(three.detail(), "On");
  EXPECT_FALSE(AppUseSwitch::showsPatientFileNote(0));
  EXPECT_EQ(AppUseSwitch::patientFileNoteTitle(1), "You have 1 patient files");
}

TEST(PrivacyHome, RowsByUseStatusAndSync) {
  EXPECT_EQ(syncRowSubtitle({true, true}), "On · needs you");
  EXPECT_EQ(syncRowSubtitle({true, false}), "On");
  EXPECT_EQ(syncRowSubtitle({false, true}), "Off");
  EXPECT_EQ(unlockRow(BiometryKind::none).title, "Unlock with the computer's password");
  EXPECT_EQ(unlockRow(BiometryKind::opticID).title, "Unlock with Optic ID");
  EXPECT_EQ(autoLockLabel(AutoLockDelay::immediately), "Immediately on leaving");
  EXPECT_EQ(autoLockLabel(AutoLockDelay::fiveMinutes), "After 5 minutes");
  EXPECT_EQ(audioKeepingLabel(RetentionSettings::keepForever), "Never, keep them");
  EXPECT_EQ(audioKeepingLabel(30), "30 days after approval");
  EXPECT_EQ(transcriptKeepingLabel(RetentionSettings::keepForever), "Forever");
  EXPECT_EQ(transcriptKeepingLabel(7), "7 years");
  EXPECT_EQ(voiceRow(true, std::nullopt), (VoiceRow{"Voice sample", "Not recorded. Speakers are marked by hand.", "Record"}));
  EXPECT_EQ(voiceRow(false, "3 Mar 2026"), (VoiceRow{"Recognise my voice", "Recorded on 3 Mar 2026", "Record again"}));
  EXPECT_EQ(deletionStart(true, true), DeletionStart::chooseScope);
  EXPECT_EQ(deletionStart(true, false), DeletionStart::confirm);
  EXPECT_EQ(deletionStart(false, true), DeletionStart::confirm);
  const auto one = deletionConfirmationMessage(false, DeviceKind::iPhone);
  const auto two = deletionConfirmationMessage(true, DeviceKind::iPhone);
  EXPECT_EQ(two, one + " This iPhone leaves sync and is emptied. iCloud and your other devices keep everything.");
}

}  // namespace
}  // namespace tolva::SettingsUI
