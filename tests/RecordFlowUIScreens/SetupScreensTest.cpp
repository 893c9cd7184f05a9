#include "RecordFlowUI/Quick/ConversationSetupModel.hpp"
#include "RecordFlowUI/Quick/MeetingSetupModel.hpp"
#include "RecordFlowUI/Quick/RecordingTypeModel.hpp"
#include "ScreenSupport.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::RecordFlowUI;
using RecordFlowUI::Testing::use;
using ScreenTest::Screen;
using Modes::AppUse;
using Modes::FeaturePolicy;
using Modes::SpeakerCount;
using RecordingControl::FolderRef;
using TolvaCore::RecordingMode;


namespace {

const Gallery::ShowOptions tablet{Gallery::Appearance::light, {820, 1180}};
const FolderRef team{TolvaCore::Uuid::random(), TolvaCore::FolderKind::group, "Clinic team", ""};

}  // namespace

TEST(TypePickerScreenTest, EachCardHandsOverItsModeUnderBothUses) {
  const struct {
    AppUse use;
    std::vector<RecordingMode> modes;
  } uses[] = {
      {AppUse::therapy,
       {RecordingMode::session, RecordingMode::conversation, RecordingMode::meeting, RecordingMode::lecture}},
      {AppUse::general, {RecordingMode::conversation, RecordingMode::meeting, RecordingMode::lecture}},
  };
  for (const auto& u : uses) {
    Screen screen("recordflow.type.general", tablet);
    auto& model = use(screen, new RecordingTypeModel(FeaturePolicy::of(u.use), "Hebrew"));
    QSignalSpy chosen(&model, &RecordingTypeModel::chosen);
    EXPECT_EQ(screen.isShown("type-session"), u.use == AppUse::therapy);
    for (auto mode : u.modes) screen.click("type-" + QString::fromUtf8(TolvaCore::rawValue(mode).data()));
    ASSERT_EQ(chosen.size(), static_cast<qsizetype>(u.modes.size()));
    for (std::size_t i = 0; i < u.modes.size(); ++i) {
      EXPECT_EQ(chosen.at(static_cast<qsizetype>(i)).at(0).value<RecordingMode>(), u.modes[i]);
    }
  }
}

TEST(TypePickerScreenTest, DisabledCardsIgnoreTapsWhileLanguageAndImportRespond) {
  Screen screen("recordflow.type.therapy", tablet);
  auto& model = use(screen, new RecordingTypeModel(FeaturePolicy::of(AppUse::therapy), "Hebrew"));
  model.setDisabled(true);
  QSignalSpy chosen(&model, &RecordingTypeModel::chosen);
  QSignalSpy language(&model, &RecordingTypeModel::languageRequested);
  QSignalSpy imports(&model, &RecordingTypeModel::importRequested);
  screen.click("type-meeting");
  screen.click("recording-language");
  screen.click("recording-import");
  EXPECT_EQ(chosen.size(), 0);
  EXPECT_EQ(language.size(), 1);
  EXPECT_EQ(imports.size(), 1);
  EXPECT_DOUBLE_EQ(screen.property("recording-types", "opacity").toDouble(), 0.45);
}

TEST(ConversationSetupScreenTest, SpeakersFolderAndNameBecomeTheRequest) {
  Screen screen("recordflow.conversation", tablet);
  auto& model =
      use(screen, new ConversationSetupModel({std::nullopt, SpeakerCount::known(5), {"he"}, "", std::nullopt}));
  QSignalSpy started(&model, &ConversationSetupModel::started);

  // Nowhere to file it yet: "Choose", and start does nothing.
  EXPECT_EQ(screen.text("conversation-folder-value"), "Choose");
  EXPECT_DOUBLE_EQ(screen.property("conversation-start", "opacity").toDouble(), 0.45);
  screen.click("conversation-start");
  EXPECT_EQ(started.size(), 0);
  EXPECT_EQ(screen.text("conversation-language-value"), "Hebrew");

  // Work it out, then the number again: 5 comes back.
  screen.click("speakers-detect");
  EXPECT_TRUE(screen.isShown("speakers-note"));
  EXPECT_FALSE(screen.isShown("speakers-stepper"));
  screen.click("speakers-known");
  EXPECT_EQ(model.setup().speakers, SpeakerCount::known(5));
  EXPECT_EQ(screen.property("speakers-stepper", "value").toInt(), 5);

  // The host writes back the chosen folder.
  QSignalSpy folderAsked(&model, &ConversationSetupModel::folderRequested);
  screen.click("conversation-folder");
  ASSERT_EQ(folderAsked.size(), 1);
  auto setup = model.setup();
  setup.folder = team;
  model.setSetup(setup);
  EXPECT_EQ(screen.text("conversation-folder-value"), "Clinic team");

  screen.type("conversation-name", " Intake ");
  screen.click("conversation-start");
  ASSERT_EQ(started.size(), 1);
  const auto request = started.at(0).at(0).value<ConversationSetup>();
  EXPECT_EQ(request, (ConversationSetup{team, SpeakerCount::known(5), {"he"}, " Intake ", std::nullopt}));
}

TEST(ConversationSetupScreenTest, DetectAndDefaultFolderStartAsTheyAre) {
  Screen screen("recordflow.conversation", tablet);
  auto& model =
      use(screen, new ConversationSetupModel({std::nullopt, SpeakerCount::detect(), {"qqz"}, "", "Recordings"}));
  QSignalSpy started(&model, &ConversationSetupModel::started);
  EXPECT_EQ(screen.text("conversation-folder-value"), "Recordings");
  EXPECT_EQ(screen.text("conversation-language-value"), "qqz");
  screen.click("conversation-start");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started.at(0).at(0).value<ConversationSetup>().speakers, SpeakerCount::detect());
}

TEST(MeetingSetupScreenTest, ParticipantsAndPatientsAnswerBecomeTheRequest) {
  Screen screen("recordflow.meeting.therapy", tablet);
  auto& model = use(screen, new MeetingSetupModel({team, std::nullopt, {"he"}, false, std::nullopt}, true));
  QSignalSpy started(&model, &MeetingSetupModel::started);
  EXPECT_EQ(screen.text("meeting-participants-row-value"), "Not given");

  screen.click("meeting-participants-row");
  screen.click("meeting-participants-option-9");
  EXPECT_EQ(screen.text("meeting-participants-row-value"), "About 12");
  screen.click("meeting-participants-row");
  screen.click("meeting-participants-option-0");
  EXPECT_EQ(model.setup().participants, std::nullopt);
  screen.click("meeting-participants-row");
  screen.click("meeting-participants-option-4");

  screen.click("meeting-patients-row");
  screen.click("meeting-patients-option-1");
  EXPECT_EQ(screen.text("meeting-patients-row-value"), "Yes");

  screen.click("meeting-start");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started.at(0).at(0).value<MeetingSetup>(), (MeetingSetup{team, 6, {"he"}, true, std::nullopt}));
}

TEST(MeetingSetupScreenTest, GeneralUseAsksNoPatientsQuestionAndNeedsAFolder) {
  Screen screen("recordflow.meeting.general", tablet);
  auto& model = use(screen, new MeetingSetupModel({std::nullopt, 6, {"he"}, true, std::nullopt}, false));
  QSignalSpy started(&model, &MeetingSetupModel::started);
  EXPECT_FALSE(screen.isShown("meeting-patients"));
  EXPECT_EQ(screen.text("meeting-folder-value"), "Choose");
  screen.click("meeting-start");
  EXPECT_EQ(started.size(), 0);

  model.setSetup({std::nullopt, 6, {"he"}, true, "Work meetings"});
  screen.click("meeting-start");
  ASSERT_EQ(started.size(), 1);
  // The answer the host set goes through unchanged.
  EXPECT_TRUE(started.at(0).at(0).value<MeetingSetup>().discussesPatients);
}
