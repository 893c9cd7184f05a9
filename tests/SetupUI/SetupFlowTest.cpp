#include "LanguagePacks/PackCatalog.hpp"
#include "SetupUI/SetupFlow.hpp"

#include <gtest/gtest.h>

namespace tolva::SetupUI {
namespace {

using LanguagePacks::PackState;
using SettingsUI::DeviceSecurityStatus;
using SettingsUI::DownloadStop;
using SettingsUI::VoiceEnrolmentFailure;
using Kind = ChecklistItem::Kind;
using State = ChecklistItem::State;
namespace Catalog = LanguagePacks::PackCatalog;

const DeviceSecurityStatus passcode{true, SettingsUI::BiometryKind::none};
const DeviceSecurityStatus noPasscode{false, SettingsUI::BiometryKind::none};

SetupFlow::Options options(std::optional<AppUse> use = std::nullopt, std::optional<bool> voice = std::nullopt) {
  SetupFlow::Options made;
  made.languageHint = "en";
  made.languages = Catalog::offeredLanguages();
  made.appUse = use;
  made.recordsVoiceSample = voice;
  return made;
}

DeviceCapacity::DeviceAssessment assessment(std::uint64_t gigabytes) {
  return DeviceCapacity::DeviceAssessment::of({DeviceCapacity::DeviceKind::mac, gigabytes << 30, true, std::nullopt});
}

// Walks a flow from its start to the language-pack step.
void toLanguagePack(SetupFlow& flow) {
  if (flow.step() == SetupStep::use) flow.next();
  ASSERT_EQ(flow.next(), SetupFlow::AfterNext::readSecurity);
  flow.securityRead(passcode);
  ASSERT_EQ(flow.next(), SetupFlow::AfterNext::checkSecurity);
  ASSERT_TRUE(flow.mayLeaveSecurity());
  ASSERT_TRUE(flow.assessed(std::nullopt));
  ASSERT_EQ(flow.step(), SetupStep::languagePack);
}

// The pack is read as `state`, without an unfinished download.
void read(SetupFlow& flow, PackState state, std::optional<std::int64_t> bytes = 1000) {
  const auto pack = flow.beginRefresh();
  if (flow.packRead(pack, state, bytes) == SetupFlow::AfterRead::readUnfinished)
    flow.unfinishedRead(pack, std::nullopt);
}

TEST(SetupFlowTest, StepsListInOrderAndComeFromRawValues) {
  EXPECT_EQ(setupStep(0), SetupStep::use);
  EXPECT_EQ(setupStep(6), SetupStep::voiceSample);
  EXPECT_EQ(setupStep(7), SetupStep::done);
  EXPECT_EQ(setupStep(8), std::nullopt);
  EXPECT_EQ(setupStep(-1), std::nullopt);
}

TEST(SetupFlowTest, TheStartDependsOnWhetherAUseWasGiven) {
  SetupFlow asking(options());
  EXPECT_EQ(asking.step(), SetupStep::use);
  EXPECT_EQ(asking.appUse(), AppUse::general);
  EXPECT_TRUE(asking.asksUse());
  asking.chooseUse(AppUse::therapy);
  EXPECT_EQ(asking.appUse(), AppUse::therapy);
  asking.next();
  EXPECT_EQ(asking.step(), SetupStep::welcome);
  asking.chooseUse(AppUse::general);  // only on the use step
  EXPECT_EQ(asking.appUse(), AppUse::therapy);
  asking.goBack();
  EXPECT_EQ(asking.step(), SetupStep::use);
  EXPECT_TRUE(asking.movedBack());

  SetupFlow given(options(AppUse::therapy));
  EXPECT_EQ(given.step(), SetupStep::welcome);
  EXPECT_FALSE(given.asksUse());
  EXPECT_FALSE(given.canGoBack());
  given.goBack();
  EXPECT_EQ(given.step(), SetupStep::welcome);
}

TEST(SetupFlowTest, TheInitialLanguageFollowsTheHint) {
  const std::vector<std::pair<std::optional<std::string>, std::string>> table{
      {"fr", "fr"}, {"ja", "en"}, {std::nullopt, "en"}, {"he", "he"}};
  for (const auto& [hint, expected] : table) {
    auto made = options();
    made.languageHint = hint;
    EXPECT_EQ(SetupFlow(made).language(), LanguageCode(expected)) << hint.value_or("none");
  }
  auto noEnglish = options();
  noEnglish.languageHint = "ja";
  noEnglish.languages = {"ar", "ru"};
  EXPECT_EQ(SetupFlow(noEnglish).language(), LanguageCode("ar"));
}

TEST(SetupFlowTest, TheMinimumSampleIsNeverLongerThanTheSample) {
  auto made = options();
  made.sampleDuration = 40;
  made.minimumSampleDuration = 50;
  SetupFlow flow(made);
  EXPECT_EQ(flow.sampleDuration(), 40);
  EXPECT_EQ(flow.minimumSampleDuration(), 40);
}

TEST(SetupFlowTest, TheSecurityStepHoldsUntilThereIsAPasscode) {
  SetupFlow flow(options(AppUse::general));
  EXPECT_EQ(flow.next(), SetupFlow::AfterNext::readSecurity);
  EXPECT_EQ(flow.step(), SetupStep::security);
  flow.securityRead(passcode);
  // The welcome step never goes further than the security step.
  EXPECT_EQ(flow.step(), SetupStep::security);

  flow.securityRead(noPasscode);
  EXPECT_TRUE(flow.needsPasscode());
  EXPECT_EQ(flow.next(), SetupFlow::AfterNext::checkSecurity);
  EXPECT_FALSE(flow.mayLeaveSecurity());
  EXPECT_EQ(flow.step(), SetupStep::security);

  flow.securityRead(passcode);
  EXPECT_TRUE(flow.mayLeaveSecurity());
  EXPECT_FALSE(flow.assessed(assessment(4)));
  EXPECT_EQ(flow.step(), SetupStep::notSupported);
  EXPECT_FALSE(flow.canGoBack());
  EXPECT_EQ(flow.next(), SetupFlow::AfterNext::nothing);
  flow.goBack();
  EXPECT_EQ(flow.step(), SetupStep::notSupported);
}

TEST(SetupFlowTest, ACapableDeviceOrNoCheckerGoesOnToTheLanguage) {
  for (const auto& found : {std::optional(assessment(16)), std::optional<DeviceCapacity::DeviceAssessment>()}) {
    SetupFlow flow(options(AppUse::general));
    flow.next();
    flow.securityRead(passcode);
    flow.next();
    EXPECT_TRUE(flow.assessed(found));
    EXPECT_EQ(flow.step(), SetupStep::languagePack);
    EXPECT_EQ(flow.assessment(), found);
  }
}

TEST(SetupFlowTest, AnAssessmentAfterGoingBackChangesNothing) {
  SetupFlow flow(options(AppUse::general));
  flow.next();
  flow.securityRead(passcode);
  flow.next();
  flow.goBack();
  EXPECT_FALSE(flow.assessed(std::nullopt));
  EXPECT_EQ(flow.step(), SetupStep::welcome);
}

TEST(SetupFlowTest, GoingBackFromTheLanguagePassesOverNotSupported) {
  SetupFlow flow(options(AppUse::general));
  toLanguagePack(flow);
  read(flow, PackState{PackState::NotInstalled{}});
  flow.goBack();
  EXPECT_EQ(flow.step(), SetupStep::security);
  EXPECT_TRUE(flow.movedBack());
  flow.next();
  flow.assessed(std::nullopt);
  EXPECT_EQ(flow.step(), SetupStep::languagePack);
  EXPECT_FALSE(flow.movedBack());

  // Not while the download runs; a paused download stays paused.
  flow.startDownload(false);
  EXPECT_FALSE(flow.canGoBack());
  flow.goBack();
  EXPECT_EQ(flow.step(), SetupStep::languagePack);
  flow.pauseDownload(true);
  flow.downloadEnded(DownloadStop::cancelled);
  ASSERT_TRUE(flow.download().is<DownloadPhase::Paused>());
  flow.goBack();
  EXPECT_EQ(flow.step(), SetupStep::security);
  EXPECT_TRUE(flow.download().is<DownloadPhase::Paused>());
}

TEST(SetupFlowTest, CanGoBackByStep) {
  struct Case {
    SetupStep step;
    bool asksUse;
    bool canGoBack;
  };
  // Reached by walking a real flow so the table checks states a user meets.
  const std::vector<Case> table{
      {SetupStep::use, true, false},           {SetupStep::welcome, true, true},
      {SetupStep::welcome, false, false},      {SetupStep::security, false, true},
      {SetupStep::languagePack, false, true},  {SetupStep::preparing, false, false},
      {SetupStep::voiceSample, false, false},  {SetupStep::done, false, false},
  };
  for (const auto& row : table) {
    SetupFlow flow(options(row.asksUse ? std::nullopt : std::optional(AppUse::therapy)));
    while (flow.step() != row.step) {
      switch (flow.step()) {
        case SetupStep::security:
          flow.securityRead(passcode);
          flow.assessed(std::nullopt);
          read(flow, PackState{PackState::NotInstalled{}});
          break;
        case SetupStep::languagePack:
          flow.startDownload(false);
          flow.downloadEnded(std::nullopt);
          break;
        case SetupStep::preparing: flow.preparationEnded(true); break;
        case SetupStep::voiceSample: flow.skipVoiceSample(); break;
        default: flow.next();
      }
    }
    EXPECT_EQ(flow.canGoBack(), row.canGoBack) << static_cast<int>(row.step) << " asks use " << row.asksUse;
  }
}

TEST(SetupFlowTest, StepPositionsCountTheVoiceSampleOnlyWhenIncluded) {
  struct Case {
    AppUse use;
    std::optional<bool> voice;
    int count;
  };
  const std::vector<Case> table{
      {AppUse::therapy, std::nullopt, 3},
      {AppUse::therapy, false, 2},
      {AppUse::general, std::nullopt, 2},
      {AppUse::general, true, 3},
  };
  for (const auto& row : table) {
    SetupFlow flow(options(row.use, row.voice));
    EXPECT_EQ(flow.stepPosition(), std::nullopt);
    toLanguagePack(flow);
    EXPECT_EQ(flow.stepPosition(), (StepPosition{1, row.count}));
    read(flow, PackState{PackState::NeedsPreparation{}});
    flow.next();
    EXPECT_EQ(flow.step(), SetupStep::preparing);
    EXPECT_EQ(flow.stepPosition(), (StepPosition{2, row.count}));
    flow.startPreparation(false);
    flow.preparationEnded(true);
    if (row.count == 3) {
      EXPECT_EQ(flow.step(), SetupStep::voiceSample);
      EXPECT_EQ(flow.stepPosition(), (StepPosition{3, 3}));
    } else {
      EXPECT_EQ(flow.step(), SetupStep::done);
      EXPECT_EQ(flow.stepPosition(), std::nullopt);
    }
  }
}

TEST(SetupFlowTest, TheChecklistFollowsTheWork) {
  SetupFlow general(options(AppUse::general));
  EXPECT_EQ(general.checklist(),
            (std::vector<ChecklistItem>{{Kind::languagePack, State::upcoming}, {Kind::model, State::upcoming}}));

  SetupFlow flow(options(AppUse::therapy));
  toLanguagePack(flow);
  read(flow, PackState{PackState::NotInstalled{}});
  EXPECT_EQ(flow.checklist(), (std::vector<ChecklistItem>{{Kind::languagePack, State::current},
                                                          {Kind::model, State::upcoming},
                                                          {Kind::voiceSample, State::upcoming}}));
  flow.startDownload(false);
  flow.downloadEnded(std::nullopt);
  EXPECT_EQ(flow.checklist(), (std::vector<ChecklistItem>{{Kind::languagePack, State::done},
                                                          {Kind::model, State::current},
                                                          {Kind::voiceSample, State::upcoming}}));
  flow.preparationBegan(TolvaCore::Date{0});
  flow.preparationEnded(true);
  EXPECT_EQ(flow.checklist(), (std::vector<ChecklistItem>{{Kind::languagePack, State::done},
                                                          {Kind::model, State::done},
                                                          {Kind::voiceSample, State::current}}));
  flow.skipVoiceSample();
  EXPECT_EQ(flow.checklist().back(), (ChecklistItem{Kind::voiceSample, State::skipped}));
  EXPECT_EQ(flow.step(), SetupStep::done);
  EXPECT_FALSE(flow.result().hasVoiceSample);
}

TEST(SetupFlowTest, AReadyPackSkipsThePreparation) {
  for (const auto use : {AppUse::therapy, AppUse::general}) {
    SetupFlow flow(options(use));
    toLanguagePack(flow);
    read(flow, PackState{PackState::Ready{}});
    EXPECT_TRUE(flow.download().is<DownloadPhase::Installed>());
    EXPECT_TRUE(flow.preparation().is<PreparationPhase::Done>());
    EXPECT_EQ(flow.next(), SetupFlow::AfterNext::nothing);
    EXPECT_EQ(flow.step(), use == AppUse::therapy ? SetupStep::voiceSample : SetupStep::done);
  }
}

TEST(SetupFlowTest, ThePackStateBecomesTheDownloadPhase) {
  struct Case {
    PackState state;
    DownloadPhase download;
    PreparationPhase preparation;
  };
  const std::vector<Case> table{
      {{PackState::NeedsPreparation{}}, {DownloadPhase::Installed{}}, {PreparationPhase::Waiting{}}},
      {{PackState::Ready{}}, {DownloadPhase::Installed{}}, {PreparationPhase::Done{}}},
      {{PackState::Unavailable{}}, {DownloadPhase::Failed{}}, {PreparationPhase::Waiting{}}},
      {{PackState::NotInstalled{}}, {DownloadPhase::NotInstalled{1000}}, {PreparationPhase::Waiting{}}},
      {{PackState::Downloading{0.3}}, {DownloadPhase::NotInstalled{1000}}, {PreparationPhase::Waiting{}}},
  };
  for (const auto& row : table) {
    SetupFlow flow(options(AppUse::general));
    toLanguagePack(flow);
    read(flow, row.state);
    EXPECT_EQ(flow.download(), row.download) << row.state.value.index();
    EXPECT_EQ(flow.preparation(), row.preparation) << row.state.value.index();
    EXPECT_EQ(flow.packBytes(), 1000);
  }
}

TEST(SetupFlowTest, AnUnfinishedDownloadIsShownPausedAndFollowedWhileItRuns) {
  SetupFlow flow(options(AppUse::general));
  toLanguagePack(flow);
  auto pack = flow.beginRefresh();
  ASSERT_EQ(flow.packRead(pack, PackState{PackState::NotInstalled{}}, 800), SetupFlow::AfterRead::readUnfinished);
  EXPECT_FALSE(flow.unfinishedRead(pack, SettingsUI::UnfinishedDownload{false, 0.25}));
  EXPECT_EQ(flow.download(), (DownloadPhase{DownloadPhase::Paused{{0.25, 800, std::nullopt}}}));

  pack = flow.beginRefresh();
  flow.packRead(pack, PackState{PackState::Downloading{0.5}}, 800);
  EXPECT_TRUE(flow.unfinishedRead(pack, SettingsUI::UnfinishedDownload{true, 0.5}));
  EXPECT_EQ(flow.startDownload(false), (SetupFlow::DownloadStart{800}));
  EXPECT_EQ(flow.download(), (DownloadPhase{DownloadPhase::Downloading{{0.5, 800, std::nullopt}}}));
}

TEST(SetupFlowTest, ARefreshOvertakenByALanguageChangeOrADownloadChangesNothing) {
  SetupFlow flow(options(AppUse::general));
  toLanguagePack(flow);
  read(flow, PackState{PackState::NotInstalled{}}, 500);
  const auto shared = flow.beginRefresh();
  EXPECT_EQ(shared.id, Catalog::multilingual().id);
  ASSERT_TRUE(flow.chooseLanguage("he"));
  const auto hebrew = flow.beginRefresh();
  EXPECT_EQ(hebrew.id, flow.offer().pack.id);
  EXPECT_EQ(flow.packRead(shared, PackState{PackState::Ready{}}, 9), SetupFlow::AfterRead::overtaken);
  EXPECT_TRUE(flow.download().is<DownloadPhase::Checking>());
  EXPECT_EQ(flow.packBytes(), 500);

  // A download that starts from the pack's reading wins over a later reading.
  flow.packRead(hebrew, PackState{PackState::NotInstalled{}}, 700);
  flow.unfinishedRead(hebrew, std::nullopt);
  const auto again = flow.beginRefresh();
  flow.packRead(again, PackState{PackState::NotInstalled{}}, 700);
  flow.unfinishedRead(again, std::nullopt);
  flow.startDownload(false);
  EXPECT_EQ(flow.packRead(again, PackState{PackState::NotInstalled{}}, 700), SetupFlow::AfterRead::overtaken);
  EXPECT_FALSE(flow.unfinishedRead(again, std::nullopt));
  EXPECT_TRUE(flow.download().is<DownloadPhase::Downloading>());
}

TEST(SetupFlowTest, TheLanguageChangesOnlyWhereAllowed) {
  SetupFlow flow(options(AppUse::general));
  EXPECT_FALSE(flow.chooseLanguage("fr"));  // not on the language step yet
  toLanguagePack(flow);
  read(flow, PackState{PackState::NotInstalled{}});
  EXPECT_FALSE(flow.chooseLanguage("ja"));  // not offered
  EXPECT_TRUE(flow.chooseLanguage("fr"));
  EXPECT_EQ(flow.language(), LanguageCode("fr"));
  read(flow, PackState{PackState::NotInstalled{}});
  flow.startDownload(false);
  EXPECT_FALSE(flow.chooseLanguage("de"));
  flow.pauseDownload(true);
  flow.downloadEnded(DownloadStop::cancelled);
  EXPECT_FALSE(flow.chooseLanguage("de"));
  EXPECT_EQ(flow.language(), LanguageCode("fr"));
}

TEST(SetupFlowTest, TheOfferWaitsForADedicatedPackThatCannotBeDownloadedYet) {
  auto made = options(AppUse::general);
  auto hebrew = Catalog::hebrew();
  hebrew.source = LanguagePacks::PackSource{LanguagePacks::PackSource::NotYetAvailable{}};
  made.catalogue = {hebrew, Catalog::multilingual()};
  made.languageHint = "he";
  SetupFlow flow(made);
  EXPECT_EQ(flow.offer().pack.id, Catalog::multilingual().id);
  ASSERT_TRUE(flow.offer().awaitedPack);
  EXPECT_EQ(flow.offer().awaitedPack->id, hebrew.id);
  EXPECT_EQ(flow.result().pack.id, Catalog::multilingual().id);
}

}  // namespace
}  // namespace tolva::SetupUI
