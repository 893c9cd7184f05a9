#include "SyncUI/SyncMarkLooks.hpp"
#include "SyncUI/SyncProblemCardContent.hpp"
#include "SyncUI/SyncSettingsWording.hpp"
#include "SyncUI/TransferWording.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::SyncUI;
using Action = SyncProblemAction::Kind;

namespace {

const auto recording = *TolvaCore::Uuid::parse("11111111-2222-4333-8444-555555555555");

TEST(SyncProblemCard, EachProblemsToneTextsAndButtons) {
  const auto full = problemCardContent(StorageFull{0}, DeviceKind::mac);
  EXPECT_EQ(full.tone, SyncProblemCardContent::Tone::caution);
  EXPECT_EQ(full.title, "iCloud storage is full");
  EXPECT_EQ(full.fullMessage(),
            "0 recordings are on this computer only and are not backed up. Transcripts still sync.");
  ASSERT_EQ(full.buttons.size(), 2u);
  EXPECT_EQ(full.buttons[0], (SyncProblemCardContent::Button{"Manage storage", {Action::manageStorage, {}}, true}));
  EXPECT_EQ(full.buttons[1],
            (SyncProblemCardContent::Button{"Sync transcripts only", {Action::syncTranscriptsOnly, {}}, false}));

  const auto signedOut = problemCardContent(SignedOut{}, DeviceKind::iPad);
  EXPECT_EQ(signedOut.tone, SyncProblemCardContent::Tone::plain);
  EXPECT_EQ(signedOut.message,
            "Sync is paused. Everything stays on this iPad, and sync resumes when you sign in to the same Apple "
            "Account.");
  ASSERT_EQ(signedOut.buttons.size(), 1u);
  EXPECT_EQ(signedOut.buttons[0].action.kind, Action::openSettings);

  const auto other = problemCardContent(DifferentAccount{}, DeviceKind::mac);
  EXPECT_EQ(other.title, "A different Apple Account");
  EXPECT_EQ(other.message,
            "This library belongs to another account. Tolva will not mix them or upload it to the new one unless you "
            "say so.");
  ASSERT_EQ(other.buttons.size(), 2u);
  EXPECT_EQ(other.buttons[0].action.kind, Action::keepWithoutSync);
  EXPECT_EQ(other.buttons[1].action.kind, Action::moveToThisAccount);
  EXPECT_FALSE(other.buttons[0].isProminent || other.buttons[1].isProminent);

  const auto changed = problemCardContent(ChangedOnTwoDevices{recording, "Intake", std::nullopt, 3}, DeviceKind::mac);
  EXPECT_EQ(changed.fullMessage(),
            "“Intake” was corrected on this computer and on another device while apart. Both sets of corrections "
            "were kept; in 3 places they differ and the later one is shown.");
  ASSERT_EQ(changed.buttons.size(), 1u);
  EXPECT_EQ(changed.buttons[0].title, "Review the 3 places");
  EXPECT_EQ(changed.buttons[0].action, (SyncProblemAction{Action::reviewChanges, recording}));
}

TEST(TransferStatusLine, PhraseByDirectionHoldAndMobileData) {
  using Hold = SyncTransfer::Hold;
  using Direction = SyncTransfer::Direction;
  struct Case {
    Direction direction;
    std::optional<Hold> hold;
    bool mobileData;
    const char* text;
  };
  const Case cases[] = {
      {Direction::receiving, Hold::paused, false,
       "0.5 of 2 GB · transcripts arrive first; sound is downloaded when you play a recording."},
      {Direction::backingUp, Hold::paused, false,
       "0.5 of 2 GB · paused. Transcripts are already safe; sound goes on from where it stopped when you resume."},
      {Direction::backingUp, Hold::waitingForWiFi, true,
       "0.5 of 2 GB · transcripts are already safe. Sound waits for Wi-Fi."},
      {Direction::backingUp, Hold::lowDataMode, false,
       "0.5 of 2 GB · transcripts are already safe. Sound waits while Low Data Mode is on."},
      {Direction::backingUp, Hold::offline, false,
       "0.5 of 2 GB · no connection. It goes on by itself, from where it stopped, when there is one."},
      {Direction::backingUp, std::nullopt, true,
       "0.5 of 2 GB · transcripts are already safe. Sound keeps going up after you leave Tolva; it picks up where "
       "it stopped."},
      {Direction::backingUp, std::nullopt, false,
       "0.5 of 2 GB · transcripts are already safe. Sound goes up on Wi-Fi, also after you leave Tolva; it picks up "
       "where it stopped."},
  };
  for (const auto& c : cases) {
    const SyncTransfer transfer{c.direction, 1, 4, 500'000'000, 2'000'000'000, c.hold};
    EXPECT_EQ(transferStatusText(transfer, c.mobileData, "en_US"), c.text);
    EXPECT_EQ(offersPauseOrResume(transfer), c.direction == Direction::backingUp);
    EXPECT_EQ(pauseOrResumeTitle(transfer), c.hold == Hold::paused ? "Resume" : "Pause");
  }
  const SyncTransfer empty{Direction::backingUp, 0, 0, 0, 0, std::nullopt};
  EXPECT_EQ(transferCountText(empty), "0 of 0");
  EXPECT_EQ(transferTitle(empty), "Backing up to iCloud");
}

TEST(RecordingMarkText, FractionsKeptWithinZeroAndOneAndTheCloudOnlyLabelByDevice) {
  using Kind = SyncRecordingMark::Kind;
  EXPECT_EQ(recordingMarkText({Kind::sending, 0.42}, DeviceKind::mac, "en_US"), "Sending 42%");
  EXPECT_EQ(recordingMarkText({Kind::sending, 1.3}, DeviceKind::mac, "en_US"), "Sending 100%");
  EXPECT_EQ(recordingMarkText({Kind::downloading, -0.2}, DeviceKind::mac, "en_US"), "Downloading 0%");
  EXPECT_EQ(recordingMarkText({Kind::waitingForLowDataModeOff, 0}, DeviceKind::mac, "en_US"), "Low Data Mode is on");
  EXPECT_EQ(recordingMarkText({Kind::soundInICloudOnly, 0}, DeviceKind::mac, "en_US"),
            "Sound is in iCloud, not on this computer");
  EXPECT_EQ(recordingMarkText({Kind::soundInICloudOnly, 0}, DeviceKind::iPhone, "en_US"),
            "Sound is in iCloud, not on this iPhone");
}

TEST(SyncMarkLooks, TheCloudButtonLooksOnlyAtProblemsAndEachMarkHasItsStyle) {
  SyncStatus offWithProblem;
  offWithProblem.problems = {SignedOut{}};
  SyncStatus onIdle;
  onIdle.isOn = true;  // no transfer: still the sending look
  EXPECT_EQ(cloudButtonLook(offWithProblem),
            (CloudButtonLook{true, "exclamationmark.icloud", "iCloud sync needs you"}));
  EXPECT_EQ(cloudButtonLook(onIdle), (CloudButtonLook{false, "icloud.and.arrow.up", "iCloud sync: sending"}));

  using Kind = SyncRecordingMark::Kind;
  using Style = RecordingMarkLook::Style;
  struct Case {
    SyncRecordingMark mark;
    RecordingMarkLook look;
  };
  const Case cases[] = {
      {{Kind::sending, 1.3}, {Style::progress, "Sending 100%", "", "Sending 100%"}},
      {{Kind::downloading, 0.5}, {Style::progress, "Downloading 50%", "", "Downloading 50%"}},
      {{Kind::waitingForWiFi, 0}, {Style::waiting, "Waiting for Wi-Fi", "", "Waiting for Wi-Fi"}},
      {{Kind::waitingForConnection, 0}, {Style::waiting, "Waiting for a connection", "", "Waiting for a connection"}},
      {{Kind::soundInICloudOnly, 0},
       {Style::symbol, "", "icloud.and.arrow.down", "Sound is in iCloud, not on this iPad"}},
  };
  for (const auto& c : cases) EXPECT_EQ(recordingMarkLook(c.mark, DeviceKind::iPad, "en_US"), c.look);
}

TEST(SyncSettingsStatusLine, DecidedInOrderOffProblemKeyTransferICloudLastSync) {
  const auto calendar = TolvaCore::Calendar::gregorian("UTC");
  const auto now = *calendar.date({2026, 12, 3, 15, 0, 0});
  SyncStatus on;
  on.isOn = true;
  auto line = [&](const SyncStatus& status, DeviceKind kind = DeviceKind::mac) {
    return syncStatusText(status, kind, now, "en_GB", calendar);
  };

  auto off = on;
  off.isOn = false;
  off.problems = {SignedOut{}};
  off.needsLibraryKey = true;
  EXPECT_EQ(line(off), "Off. Your library is on this computer only.");
  EXPECT_EQ(line(off, DeviceKind::iPhone), "Off. Your library is on this iPhone only.");

  auto everything = on;
  everything.problems = {DifferentAccount{}, SignedOut{}};
  everything.needsLibraryKey = true;
  everything.transfer = SyncTransfer{SyncTransfer::Direction::receiving, 2, 9, 0, 0, std::nullopt};
  everything.isWaitingForICloud = true;
  everything.lastSync = *calendar.date({2026, 12, 3, 14, 5, 0});
  EXPECT_EQ(line(everything), "A different Apple Account");
  everything.problems.clear();
  EXPECT_EQ(line(everything), "Waiting for your key");
  everything.needsLibraryKey = false;
  EXPECT_EQ(line(everything), "Bringing your library · 2 of 9");
  everything.transfer->direction = SyncTransfer::Direction::backingUp;
  EXPECT_EQ(line(everything), "Backing up · 2 of 9");
  everything.transfer.reset();
  EXPECT_EQ(line(everything), "Waiting for iCloud");
  everything.isWaitingForICloud = false;
  EXPECT_EQ(line(everything), "Up to date · today 14:05");
  everything.lastSync = *calendar.date({2026, 12, 2, 9, 0, 0});
  EXPECT_EQ(line(everything), "Up to date · yesterday 09:00");
  EXPECT_EQ(line(on), "Up to date");
}

TEST(SyncDeviceTier, TierLineByTierAndWorkForOthers) {
  using DeviceCapacity::DeviceTier;
  struct Case {
    DeviceTier tier;
    bool forOthers;
    const char* text;
  };
  const Case cases[] = {
      {DeviceTier::transcribes, false, "Transcribes"},
      {DeviceTier::transcribes, true, "Transcribes · also prepares recordings from other devices"},
      {DeviceTier::transcribesSlowly, false, "Transcribes slowly"},
      {DeviceTier::transcribesSlowly, true, "Transcribes slowly · also prepares recordings from other devices"},
      {DeviceTier::readsAndRecordsOnly, true, "Reads and records only"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(deviceTierText({"X", "Desk", DeviceKind::mac, c.tier, false, c.forOthers}), c.text);
}

}  // namespace
