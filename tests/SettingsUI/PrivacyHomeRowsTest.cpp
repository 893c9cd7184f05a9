#include "SettingsUI/PrivacyHomeRows.hpp"

#include <gtest/gtest.h>

namespace tolva::SettingsUI {
namespace {

using Modes::AppUse;
using Modes::FeaturePolicy;

PrivacyActions everyAction() {
  const PrivacyActions::Action nothing = [] {};
  auto actions = PrivacyActions::sample();
  actions.openDiagnostics = actions.openAcknowledgements = actions.openPrivacyPolicy = actions.openTerms = nothing;
  actions.openSync = actions.openTranscribingDevices = actions.chooseDeletionScope = nothing;
  return actions;
}

PrivacyActions onlyRequired() {
  auto actions = PrivacyActions::sample();
  actions.transferToNewPhone = actions.rateOnAppStore = actions.openAppUse = std::nullopt;
  actions.sharePage = std::nullopt;
  return actions;
}

PrivacyStatus withSync(std::optional<PrivacySyncSummary> sync) { return {BiometryKind::faceID, std::nullopt, sync}; }

TEST(PrivacyHomeRows, FollowTheUseTheSyncSummaryAndThePresentActions) {
  auto ackWithoutLog = onlyRequired();
  ackWithoutLog.openAcknowledgements = [] {};
  ackWithoutLog.openPrivacyPolicy = [] {};
  ackWithoutLog.rateOnAppStore = [] {};
  auto syncWithoutRows = onlyRequired();

  struct Case {
    const char* name;
    AppUse use;
    PrivacyStatus status;
    PrivacyActions actions;
    PrivacyHomeRows expected;
  };
  const Case cases[] = {
      {"general use with the sample actions", AppUse::general, withSync(std::nullopt), PrivacyActions::sample(),
       {.appUseSubtitle = "Recording and transcription", .showsTransfer = true, .documentsTitle = "Documents",
        .showsHelps = true, .showsShare = true, .showsRate = true, .dividerBeforeRate = true}},
      {"therapy use, sync on and waiting, every action", AppUse::therapy, withSync(PrivacySyncSummary{true, true}),
       everyAction(),
       {.appUseSubtitle = "Therapy features on", .showsDevices = true, .syncSubtitle = "On · needs you",
        .syncNeedsTheUser = true, .showsTranscribingDevices = true, .dividerBeforeTranscribingDevices = true,
        .showsNames = true, .showsKeeping = true, .showsTransfer = true, .documentsTitle = "Documents and log",
        .showsActivityLog = true, .showsAcknowledgements = true, .dividerBeforeAcknowledgements = true,
        .showsPrivacyPolicy = true, .showsTerms = true, .showsAboutICloud = true, .showsHelps = true,
        .showsShare = true, .showsRate = true, .dividerBeforeRate = true, .showsDiagnostics = true}},
      {"sync off with its row", AppUse::general, withSync(PrivacySyncSummary{false, true}), everyAction(),
       {.appUseSubtitle = "Recording and transcription", .showsDevices = true, .syncSubtitle = "Off",
        .showsTranscribingDevices = true, .dividerBeforeTranscribingDevices = true, .showsTransfer = true,
        .documentsTitle = "Documents", .showsAcknowledgements = true, .showsPrivacyPolicy = true, .showsTerms = true,
        .showsAboutICloud = true, .showsHelps = true, .showsShare = true, .showsRate = true,
        .dividerBeforeRate = true, .showsDiagnostics = true}},
      {"sync summary without its rows: an empty devices card", AppUse::therapy,
       withSync(PrivacySyncSummary{true, false}), syncWithoutRows,
       {.showsDevices = true, .showsNames = true, .showsKeeping = true, .documentsTitle = "Documents and log",
        .showsActivityLog = true, .showsAboutICloud = true}},
      {"no activity log above the acknowledgements, rating alone", AppUse::general, withSync(std::nullopt),
       ackWithoutLog,
       {.documentsTitle = "Documents", .showsAcknowledgements = true, .showsPrivacyPolicy = true, .showsHelps = true,
        .showsRate = true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(privacyHomeRows(FeaturePolicy::of(c.use), c.status, c.actions), c.expected) << c.name;
}

TEST(PrivacyHomeRows, SyncOnWithoutProblemsReadsOn) {
  auto actions = PrivacyActions::sample();
  actions.openSync = [] {};
  const auto rows = privacyHomeRows(FeaturePolicy::of(AppUse::general), withSync(PrivacySyncSummary{true, false}),
                                    actions);
  EXPECT_EQ(rows.syncSubtitle, "On");
  EXPECT_FALSE(rows.syncNeedsTheUser);
  EXPECT_FALSE(rows.dividerBeforeTranscribingDevices);
}

}  // namespace
}  // namespace tolva::SettingsUI
