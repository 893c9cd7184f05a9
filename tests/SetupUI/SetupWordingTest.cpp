#include "SetupUI/SetupWording.hpp"

#include <gtest/gtest.h>

namespace tolva::SetupUI {
namespace {

using SettingsUI::BiometryKind;
using SettingsUI::DeviceSecurityStatus;
using SettingsUI::VoiceEnrolmentFailure;
using Action = DownloadButton::Action;
using Look = DownloadButton::Look;

TEST(SetupWordingTest, TitlesFollowTheStepAndTheSecurityStatus) {
  struct Case {
    SetupStep step;
    std::optional<DeviceSecurityStatus> security;
    bool optionalVoice;
    std::string title;
  };
  const std::vector<Case> table{
      {SetupStep::use, std::nullopt, false, "How will you use Tolva?"},
      {SetupStep::security, std::nullopt, false, "Computer password"},
      {SetupStep::security, DeviceSecurityStatus{true, BiometryKind::touchID}, false, "Passcode and Touch ID"},
      {SetupStep::security, DeviceSecurityStatus{true, BiometryKind::none}, false, "Computer password"},
      {SetupStep::notSupported, std::nullopt, false, ""},
      {SetupStep::voiceSample, std::nullopt, true, "Recognise my voice"},
      {SetupStep::voiceSample, std::nullopt, false, "One-time preparation"},
      {SetupStep::done, std::nullopt, false, "Everything is ready"},
  };
  for (const auto& row : table)
    EXPECT_EQ(stepTitle(row.step, row.security, row.optionalVoice), row.title) << static_cast<int>(row.step);
  EXPECT_EQ(positionText(StepPosition{1, 3}, false), "Step 1 of 3");
  EXPECT_EQ(positionText(StepPosition{3, 3}, true), "");
  EXPECT_EQ(positionText(std::nullopt, false), "");
}

TEST(SetupWordingTest, SecurityRowsForEachStatus) {
  const auto checking = securityRows(std::nullopt);
  EXPECT_EQ(checking.passwordValue, "Checking");
  EXPECT_EQ(checking.biometryTitle, std::nullopt);
  EXPECT_EQ(checking.note, std::nullopt);
  EXPECT_EQ(checking.buttonTitle, "Continue");
  EXPECT_FALSE(checking.buttonEnabled);
  EXPECT_EQ(checking.paragraph, "The key that encrypts your records exists only while this computer has a password, "
                                "and the password releases it each time you open the app.");

  const auto ready = securityRows(DeviceSecurityStatus{true, BiometryKind::touchID});
  EXPECT_EQ(ready.passwordValue, "Set");
  EXPECT_EQ(ready.biometryTitle, "Touch ID");
  EXPECT_EQ(ready.biometryValue, "Ready");
  EXPECT_EQ(ready.note, std::nullopt);
  EXPECT_TRUE(ready.buttonEnabled);
  EXPECT_NE(ready.paragraph.find("and Touch ID releases it"), std::string::npos);

  const auto noBiometry = securityRows(DeviceSecurityStatus{true, BiometryKind::none});
  EXPECT_EQ(noBiometry.biometryTitle, "Face or fingerprint unlock");
  EXPECT_EQ(noBiometry.biometryValue, "Not set up");
  EXPECT_FALSE(noBiometry.noteIsCaution);
  EXPECT_EQ(noBiometry.note, "Face or fingerprint unlock is not set up on this computer. The app will ask for the "
                             "computer's password each time instead.");

  const auto none = securityRows(DeviceSecurityStatus{false, BiometryKind::faceID});
  EXPECT_EQ(none.passwordState, SecurityRows::PasswordState::notSet);
  EXPECT_EQ(none.passwordValue, "Not set");
  EXPECT_TRUE(none.noteIsCaution);
  EXPECT_EQ(none.buttonTitle, "Check again");
  EXPECT_TRUE(none.buttonEnabled);
}

TEST(SetupWordingTest, ChecklistSentences) {
  using Kind = ChecklistItem::Kind;
  using State = ChecklistItem::State;
  struct Case {
    ChecklistItem item;
    std::string sentence;
  };
  const std::vector<Case> table{
      {{Kind::languagePack, State::done}, "The German language pack is downloaded"},
      {{Kind::languagePack, State::skipped}, "Download the German language pack"},
      {{Kind::languagePack, State::current}, "Download the German language pack"},
      {{Kind::model, State::upcoming}, "Prepare the model for this computer"},
      {{Kind::model, State::done}, "The model is prepared for this computer"},
      {{Kind::voiceSample, State::done}, "Your voice sample is saved"},
      {{Kind::voiceSample, State::skipped}, "No voice sample"},
      {{Kind::voiceSample, State::current}, "Your voice sample"},
  };
  for (const auto& row : table) EXPECT_EQ(checklistSentence(row.item, "German"), row.sentence);
  EXPECT_EQ(checklistStateWord(State::current), "Current step");
}

TEST(SetupWordingTest, DownloadButtonsByPhase) {
  struct Case {
    DownloadPhase phase;
    bool canPause;
    std::vector<DownloadButton> buttons;
  };
  const PackDownloadProgress progress{0.2, 1000, std::nullopt};
  const std::vector<Case> table{
      {{DownloadPhase::Checking{}}, true, {{Action::download, "Download", Look::primary, false}}},
      {{DownloadPhase::NotInstalled{}}, true, {{Action::download, "Download", Look::primary, true}}},
      {{DownloadPhase::NotInstalled{1'500'000'000}}, true, {{Action::download, "Download (1.5 GB)", Look::primary, true}}},
      {{DownloadPhase::Downloading{progress}},
       true,
       {{Action::pause, "Pause the download", Look::secondary, true},
        {Action::cancel, "Cancel the download", Look::plain, true}}},
      {{DownloadPhase::Downloading{progress}}, false, {{Action::cancel, "Cancel the download", Look::secondary, true}}},
      {{DownloadPhase::Paused{progress}},
       false,
       {{Action::resume, "Resume the download", Look::primary, true},
        {Action::cancel, "Cancel the download", Look::plain, true}}},
      {{DownloadPhase::Failed{}}, true, {{Action::retry, "Try again", Look::primary, true}}},
      {{DownloadPhase::NoConnection{}}, true, {{Action::retry, "Try again", Look::primary, true}}},
      {{DownloadPhase::NotEnoughSpace{1, 0}}, true, {{Action::retry, "Try again", Look::primary, true}}},
      {{DownloadPhase::Installed{}}, true, {{Action::proceed, "Continue", Look::primary, true}}},
  };
  for (const auto& row : table)
    EXPECT_EQ(downloadButtons(row.phase, row.canPause), row.buttons) << row.phase.value.index();
}

TEST(SetupWordingTest, PackSizeAndNotesByPhase) {
  const PackDownloadProgress sized{0.2, 900, std::nullopt};
  const PackDownloadProgress unsized{0.2, std::nullopt, std::nullopt};
  const std::vector<std::pair<DownloadPhase, std::optional<std::int64_t>>> sizes{
      {{DownloadPhase::NotInstalled{}}, std::nullopt},  // packBytes is not consulted
      {{DownloadPhase::NotInstalled{300}}, 300},
      {{DownloadPhase::Downloading{sized}}, 900},
      {{DownloadPhase::Paused{unsized}}, 700},
      {{DownloadPhase::Failed{}}, 700},
      {{DownloadPhase::Checking{}}, std::nullopt},
      {{DownloadPhase::Installed{}}, std::nullopt},
  };
  for (const auto& [phase, shown] : sizes) EXPECT_EQ(shownPackBytes(phase, 700), shown) << phase.value.index();

  EXPECT_EQ(downloadNote({DownloadPhase::NotEnoughSpace{2'000'000'000, -5}})->text,
            "Needs 2.0 GB of free space, and Zero KB is free. Free up space on this computer, then try again.");
  EXPECT_EQ(downloadNote({DownloadPhase::NoConnection{}})->symbol, "wifi.slash");
  EXPECT_EQ(downloadNote({DownloadPhase::Paused{sized}}), std::nullopt);
}

TEST(SetupWordingTest, DownloadProgressTexts) {
  EXPECT_EQ(downloadedBytesText({0.5, 1'000'000'000, std::nullopt}), "500.0 MB of 1.0 GB");
  EXPECT_EQ(downloadedBytesText({1.02, 1'000'000'000, std::nullopt}), "1.0 GB of 1.0 GB");
  EXPECT_EQ(downloadedBytesText({0.5, std::nullopt, std::nullopt}), "");
  EXPECT_EQ(percentText(0.5), "50%");
  EXPECT_EQ(percentText(1.02), "102%");  // shown as reported
  EXPECT_EQ(progressFootnote(true, false), "What has been downloaded is kept. The download goes on from here.");
  EXPECT_EQ(progressFootnote(false, false), "Keep the app open until the download finishes.");
}

TEST(SetupWordingTest, PreparationStatusAndSlowWarning) {
  using Running = PreparationPhase::Running;
  struct Case {
    PreparationPhase phase;
    std::optional<double> seconds;
    std::string status;
    bool warns;
  };
  const std::vector<Case> table{
      {{Running{}}, 299, "Working for 4:59", false},
      {{Running{}}, 300, "Working for 5:00", true},
      {{Running{}}, 3723, "Working for 1:02:03", true},
      {{Running{0.4}}, 900, "40%", false},
      {{PreparationPhase::Waiting{}}, std::nullopt, "Working", false},
      {{PreparationPhase::Waiting{}}, 310, "Working for 5:10", true},
      {{PreparationPhase::Done{}}, 900, "100%", false},
  };
  for (const auto& row : table) {
    EXPECT_EQ(preparationStatus(row.phase, row.seconds), row.status);
    EXPECT_EQ(showsSlowWarning(row.phase, row.seconds), row.warns) << row.status;
  }
  EXPECT_EQ(preparationBarFraction({PreparationPhase::Failed{}}), std::nullopt);
}

TEST(SetupWordingTest, VoiceSampleTexts) {
  EXPECT_EQ(enrolmentFailureText(VoiceEnrolmentFailure::tooShort, 30),
            "That was too short to learn your voice, and it was not kept. Read for at least 30 seconds.");
  EXPECT_EQ(enrolmentFailureText(VoiceEnrolmentFailure::tooShort, 29.9),
            "That was too short to learn your voice, and it was not kept. Read for at least 29 seconds.");
  const std::vector<std::pair<EnrolmentPhase, std::string>> captions{
      {{EnrolmentPhase::Recording{3, 0.2}}, "Recording stops by itself when the time is up"},
      {{EnrolmentPhase::Saving{}}, "Saving your voice sample"},
      {{EnrolmentPhase::Failed{}}, "Click to start recording"},
  };
  for (const auto& [phase, caption] : captions) EXPECT_EQ(recordCaption(phase), caption);
  EXPECT_EQ(recordButtonLabel({EnrolmentPhase::Recording{}}), "Stop recording");
  EXPECT_EQ(skipTitle(true), "Not now");
  EXPECT_EQ(closingSentence(VoiceSampleOutcome::recorded, true),
            "Your voice sample is saved on this computer. You can record it again in Settings.");
  EXPECT_EQ(closingSentence(VoiceSampleOutcome::skipped, true),
            "No voice sample was recorded, so you will mark who is speaking by hand. You can record a sample later "
            "in Settings.");
  EXPECT_EQ(closingSentence(std::nullopt, false),
            "If you like, Tolva can learn to recognise your voice later, in Settings.");
}

TEST(SetupWordingTest, ThePassageDimsTheWordsAlreadyRead) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += (i ? "  w" : "w") + std::to_string(i);  // double spaces collapse
  const LanguagesUI::EnrolmentPassage passage{"en", text};

  const auto ready = passageView(passage, {EnrolmentPhase::Ready{}}, 40);
  EXPECT_EQ(ready.readText, "");
  EXPECT_EQ(ready.unreadText.substr(0, 6), "w0 w1 ");
  EXPECT_EQ(ready.timeText, "0:00 of 0:40");
  EXPECT_EQ(ready.level, std::nullopt);

  const auto quarter = passageView(passage, {EnrolmentPhase::Recording{10.9, 0.5}}, 40);
  EXPECT_EQ(quarter.readText.substr(quarter.readText.size() - 4), " w26");  // 10.9 / 40 of 100 words
  EXPECT_EQ(quarter.unreadText.substr(0, 4), "w27 ");
  EXPECT_EQ(quarter.timeText, "0:10 of 0:40");
  EXPECT_EQ(quarter.level, 0.5);

  const auto beyond = passageView(passage, {EnrolmentPhase::Recording{41, 0.5}}, 40);
  EXPECT_EQ(beyond.unreadText, "");
  EXPECT_EQ(beyond.barFraction, 1);
  EXPECT_EQ(beyond.timeText, "0:41 of 0:40");

  const auto saving = passageView(passage, {EnrolmentPhase::Saving{}}, 40);
  EXPECT_EQ(saving.unreadText, "");
  EXPECT_EQ(saving.timeText, "0:40 of 0:40");

  const std::vector<std::pair<double, int>> levels{{0, 0}, {0.2, 1}, {0.5, 3}, {0.81, 5}, {1, 5}};
  for (const auto& [level, lit] : levels) EXPECT_EQ(litBars(level), lit) << level;
}

}  // namespace
}  // namespace tolva::SetupUI
