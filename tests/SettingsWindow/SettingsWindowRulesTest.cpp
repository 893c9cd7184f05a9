#include "SettingsWindow/ActivityLog.hpp"
#include "SettingsWindow/PaneWording.hpp"
#include "SettingsWindow/SettingsPanes.hpp"
#include "SettingsWindow/SyncPaneRules.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace tolva::SettingsWindow {
namespace {

using AppModel::Phase;
using DeviceCapacity::DeviceTier;
using Records::AuditKind;

std::vector<std::string> names(const std::vector<PaneTab>& tabs) {
  std::vector<std::string> list;
  for (const auto& tab : tabs) list.push_back(tab.name);
  return list;
}

TEST(SettingsPanes, SyncTabOnlyWhenOfferedAndInItsPlace) {
  EXPECT_EQ(names(paneTabs(true)),
            (std::vector<std::string>{"general", "recording", "languages", "sync", "privacy", "diagnostics"}));
  EXPECT_EQ(names(paneTabs(false)), (std::vector<std::string>{"general", "recording", "languages", "privacy", "diagnostics"}));
  EXPECT_EQ(paneTabs(true)[3], (PaneTab{Pane::sync, "sync", "iCloud Sync", "icloud"}));
}

TEST(SettingsPanes, ShownOnlyInTheMainPhaseUnlocked) {
  struct Case {
    Phase phase;
    bool locked;
    bool shown;
  };
  for (const auto& c : std::vector<Case>{{Phase::main, false, true},
                                         {Phase::main, true, false},
                                         {Phase::launching, false, false},
                                         {Phase::failed, false, false},
                                         {Phase::setup, false, false}})
    EXPECT_EQ(showsPanes(c.phase, c.locked), c.shown) << int(c.phase) << c.locked;
}

TEST(PaneWording, KeepingChoicesNameForeverAndCounts) {
  constexpr auto forever = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(audioKeepingText(forever), "Never");
  EXPECT_EQ(audioKeepingText(45), "45 days after approval");
  EXPECT_EQ(transcriptKeepingText(forever), "Without an end date");
  EXPECT_EQ(transcriptKeepingText(7), "7 years");
}

TEST(PaneWording, EveryLockDelayHasItsText) {
  using SettingsUI::AutoLockDelay;
  EXPECT_EQ(lockDelayText(AutoLockDelay::immediately), "When I leave Tolva");
  EXPECT_EQ(lockDelayText(AutoLockDelay::oneMinute), "After 1 minute away");
  EXPECT_EQ(lockDelayText(AutoLockDelay::fiveMinutes), "After 5 minutes away");
  EXPECT_EQ(lockDelayText(AutoLockDelay::fifteenMinutes), "After 15 minutes away");
  EXPECT_EQ(appUseSubtitle(Modes::AppUse::general), "Recording and transcription, without the therapy features");
}

TEST(ActivityLog, EveryKindHasItsText) {
  const std::vector<std::pair<AuditKind, std::string>> table{
      {AuditKind::importReminderShown, "Reminder shown after an import"},
      {AuditKind::aiDraftProduced, "Draft transcript written by the model"},
      {AuditKind::transcriptVerified, "Transcript approved"},
      {AuditKind::exported, "Transcript exported"},
      {AuditKind::audioDestroyed, "Recording deleted"},
      {AuditKind::sessionDeleted, "Recording and transcript deleted"},
      {AuditKind::folderDeleted, "Folder deleted"},
      {AuditKind::minimizationReviewed, "Yearly review of kept data done"},
  };
  for (const auto& [kind, text] : table) EXPECT_EQ(auditKindText(kind), text);
}

TEST(ActivityLog, NewestFirstAndTheLaterWrittenFirstWithinAnInstant) {
  const auto at = TolvaCore::Date::fromUnixSeconds(1'700'000'000);
  Records::AuditEntry first{TolvaCore::Uuid::random(), at, AuditKind::exported, {}, {}, {}};
  Records::AuditEntry second{TolvaCore::Uuid::random(), at, AuditKind::transcriptVerified, {}, {}, {}};
  Records::AuditEntry later{TolvaCore::Uuid::random(), at.advanced(60), AuditKind::folderDeleted, {}, {}, {}};
  const auto lines = activityLines({first, second, later});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (ActivityLine{later.id, "Folder deleted", later.date}));
  EXPECT_EQ(lines[1].id, second.id);
  EXPECT_EQ(lines[2].id, first.id);
  EXPECT_TRUE(activityLines({}).empty());
}

TEST(SyncPaneRules, TranscribeArrivalsSwitchOnlyWhereThisComputerMayTranscribe) {
  struct Case {
    bool isOn;
    bool needsKey;
    std::optional<DeviceTier> tier;
    bool shown;
  };
  for (const auto& c : std::vector<Case>{{false, false, std::nullopt, false},
                                         {true, true, DeviceTier::transcribes, false},
                                         {true, false, DeviceTier::readsAndRecordsOnly, false},
                                         {true, false, DeviceTier::transcribes, true},
                                         {true, false, DeviceTier::transcribesSlowly, true},
                                         {true, false, std::nullopt, true}})
    EXPECT_EQ(showsTranscribeArrivals(c.isOn, c.needsKey, c.tier), c.shown)
        << c.isOn << c.needsKey << (c.tier ? int(*c.tier) : -1);
}

TEST(SyncPaneRules, WaitExplanationNamesTheDeviceWhenKnown) {
  EXPECT_EQ(transcriptWaitExplanation("Dana's iPad"), "Dana's iPad prepares it. It appears here when it is ready.");
  EXPECT_EQ(transcriptWaitExplanation(std::nullopt),
            "A device of yours that can transcribe prepares it once the recording reaches it.");
}

}  // namespace
}  // namespace tolva::SettingsWindow
