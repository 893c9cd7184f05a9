// The panes' models over the sample host: what each action stores and which
// sheet or dialog it opens.
#include "SettingsWindow/Quick/GeneralPaneModel.hpp"
#include "SettingsWindow/Quick/PrivacyPaneModel.hpp"
#include "SettingsWindow/Quick/SettingsWindowModel.hpp"
#include "SettingsWindow/Quick/TranscriptWaitNoteModel.hpp"
#include "SettingsWindow/Samples/SampleSettingsHost.hpp"
#include "ScreenFinding.hpp"
#include "SyncUI/Quick/SyncModel.hpp"

#include <gtest/gtest.h>


namespace tolva::SettingsWindow {
namespace {

using Options = SampleSettingsHost::Options;
using SettingsUI::AutoLockDelay;
using SettingsUI::RetentionSettings;

struct Fixture : testing::Test {
  Fixture() { Testing::ensureApplication(); }
  static Options with(bool syncIsOn) {
    Options options;
    options.syncIsOn = syncIsOn;
    return options;
  }
};

using PrivacyPane = Fixture;
using GeneralPane = Fixture;
using WindowPanes = Fixture;
using WaitNote = Fixture;

TEST_F(PrivacyPane, AudioChoicesKeepAStoredOddPeriodInOrder) {
  SampleSettingsHost host({});
  host.updateSettings([](auto& s) { s.privacy.retention.setAudioKeeping(45); });
  PrivacyPaneModel pane(host);
  EXPECT_EQ(pane.audioChoices(), (QStringList{"14 days after approval", "30 days after approval",
                                              "45 days after approval", "60 days after approval",
                                              "90 days after approval", "180 days after approval",
                                              "365 days after approval", "Never"}));
  EXPECT_EQ(pane.audioIndex(), 2);

  // "Never" keeps the day count among the choices and stored.
  pane.chooseAudio(7);
  EXPECT_TRUE(host.settings().privacy.retention.keepsAudioForever());
  EXPECT_EQ(host.settings().privacy.retention.audioDaysAfterApproval(), 45);
  EXPECT_EQ(pane.audioIndex(), 7);
  EXPECT_TRUE(pane.audioChoices().contains("45 days after approval"));
}

TEST_F(PrivacyPane, TranscriptChoicesStartAtTheMinimum) {
  SampleSettingsHost host({});
  PrivacyPaneModel pane(host);
  const auto minimum = host.settings().privacy.retention.minimumTranscriptYears();
  const auto choices = pane.transcriptChoices();
  ASSERT_FALSE(choices.isEmpty());
  EXPECT_EQ(choices.first(), QString("%1 years").arg(minimum));
  EXPECT_EQ(choices.last(), "Without an end date");
  pane.chooseTranscript(int(choices.size()) - 1);
  EXPECT_TRUE(host.settings().privacy.retention.keepsTranscriptsForever());
}

TEST_F(PrivacyPane, RowsFollowTheUse) {
  SampleSettingsHost host({});
  PrivacyPaneModel pane(host);
  EXPECT_TRUE(pane.showsNames() && pane.showsKeeping() && pane.showsActivityLogButton());
  host.setAppUse(Modes::AppUse::general);
  EXPECT_FALSE(pane.showsNames() || pane.showsKeeping() || pane.showsActivityLogButton());
}

TEST_F(PrivacyPane, DeletingWithSyncOnOpensTheScopeSheetPresetToEverywhere) {
  SampleSettingsHost host(with(true));
  PrivacyPaneModel pane(host);
  auto& sync = *host.syncModel();
  sync.setDeletesEverywhere(false);
  pane.startDeletion();
  EXPECT_TRUE(pane.isChoosingDeletionScope());
  EXPECT_TRUE(sync.deletesEverywhere());
  EXPECT_FALSE(pane.isConfirmingDelete());
}

TEST_F(PrivacyPane, DeletingWithSyncOffAsksAndOnlyYesErases) {
  for (bool offersSync : {true, false}) {
    Options options;
    options.offersSync = offersSync;
    SampleSettingsHost host(options);
    PrivacyPaneModel pane(host);
    pane.startDeletion();
    EXPECT_TRUE(pane.isConfirmingDelete());
    EXPECT_FALSE(pane.isChoosingDeletionScope());
    pane.answerDeletion(false);
    EXPECT_FALSE(pane.isConfirmingDelete());
    EXPECT_EQ(host.erased, 0);
    pane.startDeletion();
    pane.answerDeletion(true);
    EXPECT_EQ(host.erased, 1);
  }
}

TEST_F(GeneralPane, DelayAndLockSwitchAreStoredAndTheUseSheetChangesTheUse) {
  SampleSettingsHost host({});
  GeneralPaneModel pane(host);
  pane.chooseDelay(3);
  EXPECT_EQ(host.settings().privacy.autoLock, AutoLockDelay::fifteenMinutes);
  EXPECT_EQ(pane.delayIndex(), 3);
  pane.setLocksWhenNotInFront(true);
  EXPECT_TRUE(host.locksWhenNotInFront());

  pane.setIsChangingUse(true);
  ASSERT_NE(pane.appUse(), nullptr);
  EXPECT_EQ(pane.appUse()->property("patientFileCount").toLongLong(), 3);
  // Switching therapy off asks first; the answer changes the use.
  QMetaObject::invokeMethod(pane.appUse(), "turn", Q_ARG(bool, false));
  QMetaObject::invokeMethod(pane.appUse(), "answerSwitchOff", Q_ARG(bool, true));
  EXPECT_EQ(host.settings().appUse, Modes::AppUse::general);
  pane.setIsChangingUse(false);
  EXPECT_EQ(pane.appUse(), nullptr);
}

TEST_F(WindowPanes, LeavingLanguagesIsToldOnceAndItsModelIsKept) {
  SampleSettingsHost host({});
  SettingsWindowModel window(host);
  EXPECT_EQ(window.pane(), "general");
  EXPECT_EQ(window.languages(), nullptr);
  window.setPane("languages");
  auto* languages = window.languages();
  ASSERT_NE(languages, nullptr);
  window.setPane("privacy");
  window.setPane("languages");
  EXPECT_EQ(window.languages(), languages);
  EXPECT_EQ(host.languagesLeft, 1);
  window.setPane("general");
  EXPECT_EQ(host.languagesLeft, 2);
}

TEST_F(WindowPanes, LockingDropsTheScreensAndSyncTabFollowsTheBuild) {
  SampleSettingsHost host({});
  SettingsWindowModel window(host);
  window.setPane("diagnostics");
  ASSERT_NE(window.diagnostics(), nullptr);
  host.lockNow();
  EXPECT_FALSE(window.isOpen());
  EXPECT_EQ(window.diagnostics(), nullptr);
  EXPECT_EQ(window.pane(), "diagnostics");
  EXPECT_EQ(window.panes().size(), 6);

  Options options;
  options.offersSync = false;
  SampleSettingsHost withoutSync(options);
  EXPECT_EQ(SettingsWindowModel(withoutSync).panes().size(), 5);
}

TEST_F(WaitNote, OneTakeOverAtATimeAndTheNoteEmptiesWhenNothingWaits) {
  Options options;
  options.wait = TranscriptWait{"Dana's iPad", true};
  SampleSettingsHost host(options);
  TranscriptWaitNoteModel note(host, TolvaCore::Uuid::random());
  EXPECT_TRUE(note.isWaiting());
  EXPECT_EQ(note.explanation(), "Dana's iPad prepares it. It appears here when it is ready.");
  note.transcribeHere();
  note.transcribeHere();
  EXPECT_TRUE(note.isTaking());
  EXPECT_EQ(host.takeOvers.size(), 1u);
  host.finishTakingOver(std::nullopt);
  EXPECT_FALSE(note.isTaking());
  EXPECT_FALSE(note.isWaiting());
}

TEST_F(WaitNote, NoButtonWhereThisComputerMayNotTranscribe) {
  Options options;
  options.wait = TranscriptWait{std::nullopt, false};
  SampleSettingsHost host(options);
  TranscriptWaitNoteModel note(host, TolvaCore::Uuid::random());
  EXPECT_FALSE(note.canTranscribeHere());
  note.transcribeHere();
  EXPECT_TRUE(host.takeOvers.empty());
}

}  // namespace
}  // namespace tolva::SettingsWindow
