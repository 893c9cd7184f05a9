// The long work of setup as the flow decides it: the pack download with
// pause, resume and cancel, the preparation and its foreground clock, and
// the voice sample.
#include "LanguagePacks/PackCatalog.hpp"
#include "SetupUI/SetupFlow.hpp"

#include <gtest/gtest.h>

namespace tolva::SetupUI {
namespace {

using LanguagePacks::PackState;
using SettingsUI::DownloadStop;
using SettingsUI::VoiceEnrolmentFailure;
using TolvaCore::Date;
using AfterDownload = SetupFlow::AfterDownload;
using CancelStep = SetupFlow::CancelStep;
using Finish = SetupFlow::Finish;
using AfterUpdate = SetupFlow::AfterUpdate;

// A flow on the language-pack step whose pack of `packBytes` is not installed.
SetupFlow onLanguagePack(AppUse use = AppUse::general, std::optional<std::int64_t> packBytes = 1000) {
  SetupFlow::Options options;
  options.languageHint = "en";
  options.languages = LanguagePacks::PackCatalog::offeredLanguages();
  options.appUse = use;
  SetupFlow flow(options);
  flow.next();
  flow.securityRead({true, SettingsUI::BiometryKind::none});
  flow.next();
  flow.assessed(std::nullopt);
  const auto pack = flow.beginRefresh();
  flow.packRead(pack, PackState{PackState::NotInstalled{}}, packBytes);
  flow.unfinishedRead(pack, std::nullopt);
  return flow;
}

PackDownloadProgress progress(double fraction, std::optional<std::int64_t> total = 1000) {
  return {fraction, total, std::nullopt};
}

DownloadPhase downloading(double fraction, std::optional<std::int64_t> total = 1000) {
  return {DownloadPhase::Downloading{progress(fraction, total)}};
}

DownloadPhase paused(double fraction, std::optional<std::int64_t> total = 1000) {
  return {DownloadPhase::Paused{progress(fraction, total)}};
}

SetupFlow onVoiceSample() {
  auto flow = onLanguagePack(AppUse::therapy);
  flow.startDownload(false);
  flow.downloadEnded(std::nullopt);
  flow.preparationBegan(Date{0});
  flow.preparationEnded(true);
  return flow;
}

TEST(SetupWorkTest, ADownloadStartsOnlyFromAStateThatAllowsIt) {
  auto flow = onLanguagePack();
  EXPECT_EQ(flow.startDownload(true), std::nullopt);  // another task runs
  EXPECT_EQ(flow.startDownload(false), (SetupFlow::DownloadStart{1000}));
  EXPECT_EQ(flow.download(), downloading(0));
  EXPECT_EQ(flow.startDownload(false), std::nullopt);  // already running
  flow.downloadEnded(std::nullopt);
  EXPECT_EQ(flow.startDownload(false), std::nullopt);  // installed, and past the step

  auto checking = onLanguagePack();
  checking.beginRefresh();
  EXPECT_EQ(checking.startDownload(false), std::nullopt);
}

TEST(SetupWorkTest, ProgressNeverMovesTheBarBackButTakesSizeAndPace) {
  auto flow = onLanguagePack();
  flow.startDownload(false);
  flow.downloadProgressed(progress(0.5));
  const PackDownloadProgress lower{0.4, 2000, SettingsUI::DownloadPace{300, 5}};
  flow.downloadProgressed(lower);
  EXPECT_EQ(flow.download(), (DownloadPhase{DownloadPhase::Downloading{{0.5, 2000, lower.pace}}}));
  flow.downloadEnded(DownloadStop::failed);
  flow.downloadProgressed(progress(0.9));  // after the end: ignored
  EXPECT_EQ(flow.download(), DownloadPhase{DownloadPhase::Failed{}});
}

TEST(SetupWorkTest, TheDownloadOutcomeBecomesThePhase) {
  struct Case {
    SettingsUI::PackDownloadFailure failure;
    DownloadPhase phase;
  };
  const std::vector<Case> table{
      {SettingsUI::NotEnoughSpace{5000, 12}, {DownloadPhase::NotEnoughSpace{5000, 12}}},
      {DownloadStop::noConnection, {DownloadPhase::NoConnection{}}},
      {DownloadStop::failed, {DownloadPhase::Failed{}}},
  };
  for (const auto& row : table) {
    auto flow = onLanguagePack();
    flow.startDownload(false);
    flow.downloadProgressed(progress(0.6, 1500));
    EXPECT_EQ(flow.downloadEnded(row.failure), AfterDownload::settled);
    EXPECT_EQ(flow.download(), row.phase);
    EXPECT_EQ(flow.step(), SetupStep::languagePack);
    // Trying again starts afresh at the pack's size.
    EXPECT_EQ(flow.startDownload(false), (SetupFlow::DownloadStart{1000}));
    EXPECT_EQ(flow.download(), downloading(0));
  }
}

TEST(SetupWorkTest, AFinishedDownloadMovesToThePreparation) {
  auto flow = onLanguagePack();
  flow.startDownload(false);
  EXPECT_EQ(flow.downloadEnded(std::nullopt), AfterDownload::prepare);
  EXPECT_EQ(flow.download(), DownloadPhase{DownloadPhase::Installed{}});
  EXPECT_EQ(flow.step(), SetupStep::preparing);
}

TEST(SetupWorkTest, PausingKeepsTheFractionAndResumingStartsFromIt) {
  auto flow = onLanguagePack(AppUse::general, 1000);
  flow.startDownload(false);
  flow.downloadProgressed(progress(0.3, std::nullopt));
  EXPECT_FALSE(flow.pauseDownload(false));  // the library cannot pause
  EXPECT_TRUE(flow.pauseDownload(true));
  EXPECT_FALSE(flow.pauseDownload(true));   // the first intent decides
  EXPECT_EQ(flow.cancelDownload(true), CancelStep::nothing);
  EXPECT_EQ(flow.downloadEnded(DownloadStop::cancelled), AfterDownload::settled);
  EXPECT_EQ(flow.download(), paused(0.3, std::nullopt));
  EXPECT_EQ(flow.stopIntent(), std::nullopt);
  // A paused progress without a size resumes at the pack's size.
  EXPECT_EQ(flow.startDownload(false), (SetupFlow::DownloadStart{1000}));
  EXPECT_EQ(flow.download(), downloading(0.3, 1000));
}

TEST(SetupWorkTest, CancellingThrowsTheDownloadAway) {
  auto flow = onLanguagePack();
  flow.startDownload(false);
  flow.downloadProgressed(progress(0.3, 1200));
  EXPECT_EQ(flow.cancelDownload(true), CancelStep::stopTask);
  EXPECT_EQ(flow.cancelDownload(true), CancelStep::nothing);
  EXPECT_FALSE(flow.pauseDownload(true));
  EXPECT_EQ(flow.downloadEnded(DownloadStop::cancelled), AfterDownload::discard);
  flow.discarded(1000);
  EXPECT_EQ(flow.download(), DownloadPhase{DownloadPhase::NotInstalled{1000}});

  // A download cancelled from outside, without an intent, is thrown away too.
  flow.startDownload(false);
  EXPECT_EQ(flow.downloadEnded(DownloadStop::cancelled), AfterDownload::discard);
}

TEST(SetupWorkTest, CancellingAPausedDownloadShowsNotInstalledAtOnce) {
  auto flow = onLanguagePack();
  flow.startDownload(false);
  flow.downloadProgressed(progress(0.4, 1300));
  flow.pauseDownload(true);
  flow.downloadEnded(DownloadStop::cancelled);
  EXPECT_EQ(flow.cancelDownload(true), CancelStep::nothing);  // a task still runs
  EXPECT_EQ(flow.cancelDownload(false), CancelStep::discardPaused);
  EXPECT_EQ(flow.download(), DownloadPhase{DownloadPhase::NotInstalled{1300}});
  EXPECT_EQ(flow.startDownload(true), std::nullopt);  // while the discard runs
}

TEST(SetupWorkTest, ThePreparationRunsOnceAtATimeAndMayBeTriedAgain) {
  auto flow = onLanguagePack(AppUse::general);
  flow.startDownload(false);
  flow.downloadEnded(std::nullopt);
  EXPECT_FALSE(flow.startPreparation(true));
  ASSERT_TRUE(flow.startPreparation(false));
  EXPECT_EQ(flow.preparation(), PreparationPhase{PreparationPhase::Running{}});
  EXPECT_FALSE(flow.startPreparation(false));
  flow.preparationBegan(Date{100});
  EXPECT_EQ(flow.preparationStartedAt(), Date{100});
  const std::vector<std::pair<double, double>> fractions{{0.4, 0.4}, {1.5, 1}, {-2, 0}, {NAN, 0}};
  for (const auto& [reported, shown] : fractions) {
    flow.preparationProgressed(reported);
    EXPECT_EQ(flow.preparation(), PreparationPhase{PreparationPhase::Running{shown}}) << reported;
  }
  flow.preparationEnded(false);
  EXPECT_EQ(flow.preparation(), PreparationPhase{PreparationPhase::Failed{}});
  EXPECT_EQ(flow.step(), SetupStep::preparing);
  flow.preparationProgressed(0.9);  // after the end: ignored
  EXPECT_EQ(flow.preparation(), PreparationPhase{PreparationPhase::Failed{}});
  EXPECT_TRUE(flow.startPreparation(false));
  flow.preparationEnded(true);
  // General use without an explicit choice ends without a voice sample.
  EXPECT_EQ(flow.step(), SetupStep::done);
}

TEST(SetupWorkTest, ThePreparationClockCountsForegroundTimeOnly) {
  auto flow = onLanguagePack();
  flow.startDownload(false);
  flow.downloadEnded(std::nullopt);
  flow.noteForeground(false, Date{5});  // not running: nothing kept
  EXPECT_EQ(flow.preparationLeftAt(), std::nullopt);
  flow.startPreparation(false);
  flow.preparationBegan(Date{1000});
  flow.noteForeground(false, Date{1010});
  flow.noteForeground(false, Date{1050});
  EXPECT_EQ(flow.preparationLeftAt(), Date{1010});
  flow.noteForeground(true, Date{1110});
  EXPECT_EQ(flow.preparationStartedAt(), Date{1100});
  EXPECT_EQ(flow.preparationLeftAt(), std::nullopt);
  flow.noteForeground(true, Date{1200});  // back without having left
  EXPECT_EQ(flow.preparationStartedAt(), Date{1100});
  flow.noteForeground(false, Date{1300});
  flow.preparationEnded(true);
  flow.noteForeground(true, Date{1400});
  EXPECT_EQ(flow.preparationLeftAt(), std::nullopt);
  EXPECT_EQ(flow.preparationStartedAt(), Date{1100});
}

TEST(SetupWorkTest, UpdatesAreClampedAndTheFullLengthEndsTheRecording) {
  auto flow = onVoiceSample();
  ASSERT_EQ(flow.step(), SetupStep::voiceSample);
  ASSERT_TRUE(flow.startRecording(false));
  EXPECT_FALSE(flow.startRecording(true));
  flow.recordingBegan();
  struct Case {
    SettingsUI::VoiceEnrolmentUpdate update;
    EnrolmentPhase::Recording shown;
    AfterUpdate after;
  };
  const std::vector<Case> table{
      {{12, 0.5}, {12, 0.5}, AfterUpdate::keepReading},
      {{-1, -0.2}, {0, 0}, AfterUpdate::keepReading},
      {{20, 1.7}, {20, 1}, AfterUpdate::keepReading},
      {{41, 0.3}, {40, 0.3}, AfterUpdate::finish},
  };
  for (const auto& row : table) {
    EXPECT_EQ(flow.recordingUpdated(row.update), row.after) << row.update.elapsed;
    EXPECT_EQ(flow.enrolment(), EnrolmentPhase{row.shown}) << row.update.elapsed;
  }
  EXPECT_EQ(flow.finishSample(40), Finish::save);
  EXPECT_EQ(flow.enrolment(), EnrolmentPhase{EnrolmentPhase::Saving{}});
  EXPECT_EQ(flow.recordingUpdated({40, 0.1}), AfterUpdate::stopReading);
  EXPECT_FALSE(flow.skipVoiceSample());  // not while saving
  flow.sampleSaved();
  EXPECT_EQ(flow.enrolment(), EnrolmentPhase{EnrolmentPhase::Ready{}});
  EXPECT_EQ(flow.voiceSample(), VoiceSampleOutcome::recorded);
  EXPECT_EQ(flow.step(), SetupStep::done);
  EXPECT_TRUE(flow.result().hasVoiceSample);
}

TEST(SetupWorkTest, TheMinimumDecidesWhetherAStoppedSampleIsKept) {
  const std::vector<std::pair<double, Finish>> table{{29.9, Finish::discard}, {30, Finish::save}, {35, Finish::save}};
  for (const auto& [elapsed, finish] : table) {
    auto flow = onVoiceSample();
    flow.recordingBegan();
    flow.recordingUpdated({elapsed, 0.5});
    ASSERT_EQ(flow.stopRecording(), elapsed);
    EXPECT_EQ(flow.finishSample(*flow.stopRecording()), finish) << elapsed;
    if (finish == Finish::discard) {
      EXPECT_EQ(flow.enrolment(), EnrolmentPhase{EnrolmentPhase::Failed{VoiceEnrolmentFailure::tooShort}});
    }
    EXPECT_EQ(flow.stopRecording(), std::nullopt);
    EXPECT_EQ(flow.finishSample(elapsed), Finish::nothing);  // only once
  }
}

TEST(SetupWorkTest, AFailedSampleMayBeRecordedAgainOrSkipped) {
  auto flow = onVoiceSample();
  flow.recordingFailed(VoiceEnrolmentFailure::microphoneDenied);
  EXPECT_EQ(flow.enrolment(), EnrolmentPhase{EnrolmentPhase::Failed{VoiceEnrolmentFailure::microphoneDenied}});
  ASSERT_TRUE(flow.startRecording(false));
  flow.recordingBegan();
  flow.recordingUpdated({33, 0.4});
  flow.finishSample(33);
  flow.sampleSaveFailed(VoiceEnrolmentFailure::failed);
  EXPECT_EQ(flow.enrolment(), EnrolmentPhase{EnrolmentPhase::Failed{VoiceEnrolmentFailure::failed}});
  EXPECT_EQ(flow.step(), SetupStep::voiceSample);

  // Skipping while recording ends setup; the reading stops at the next update.
  flow.recordingBegan();
  EXPECT_TRUE(flow.skipVoiceSample());
  EXPECT_EQ(flow.enrolment(), EnrolmentPhase{EnrolmentPhase::Ready{}});
  EXPECT_EQ(flow.voiceSample(), VoiceSampleOutcome::skipped);
  EXPECT_EQ(flow.recordingUpdated({34, 0.4}), AfterUpdate::stopReading);
  EXPECT_FALSE(flow.startRecording(false));  // past the step
}

}  // namespace
}  // namespace tolva::SetupUI
