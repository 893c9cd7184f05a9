#include "RecordFlowUI/ConversationSetup.hpp"
#include "RecordFlowUI/MeetingSetup.hpp"

#include <gtest/gtest.h>

using namespace tolva::RecordFlowUI;
using tolva::Modes::SpeakerCount;
using tolva::RecordingControl::FolderRef;
using tolva::TolvaCore::FolderKind;
using tolva::TolvaCore::Uuid;

namespace {
const FolderRef team{Uuid::random(), FolderKind::group, "Clinic team", ""};
}

TEST(SetupValuesTest, StartNeedsAFolderOrADefaultFolder) {
  const struct {
    std::optional<FolderRef> folder;
    std::optional<std::string> defaultName;
    bool canStart;
    const char* rowValue;
  } cases[] = {
      {std::nullopt, std::nullopt, false, "Choose"},
      {std::nullopt, "Recordings", true, "Recordings"},
      {team, std::nullopt, true, "Clinic team"},
      {team, "Recordings", true, "Clinic team"},
  };
  for (const auto& c : cases) {
    const ConversationSetup conversation{c.folder, SpeakerCount::detect(), {"he"}, "", c.defaultName};
    const MeetingSetup meeting{c.folder, std::nullopt, {"he"}, false, c.defaultName};
    EXPECT_EQ(conversation.canStart(), c.canStart) << c.rowValue;
    EXPECT_EQ(meeting.canStart(), c.canStart) << c.rowValue;
    EXPECT_EQ(folderRowValue(c.folder, c.defaultName), c.rowValue);
  }
}

TEST(SetupValuesTest, TrimmedTitleKeepsInnerSpacesAndTitleKeepsAll) {
  ConversationSetup setup{team, SpeakerCount::detect(), {"he"}, "  Intake talk \n", std::nullopt};
  EXPECT_EQ(setup.trimmedTitle(), "Intake talk");
  EXPECT_EQ(setup.title, "  Intake talk \n");
  setup.title = " \n\t\u00A0 ";
  EXPECT_EQ(setup.trimmedTitle(), "");
}

TEST(SetupValuesTest, EqualityCoversTitleSpeakersAndParticipants) {
  const ConversationSetup a{team, SpeakerCount::known(3), {"he"}, "Talk", std::nullopt};
  auto b = a;
  b.title = "Talk ";
  EXPECT_NE(a, b);
  b = a;
  b.speakers = SpeakerCount::known(4);
  EXPECT_NE(a, b);
  b.speakers = SpeakerCount::detect();
  EXPECT_NE(a, b);

  const MeetingSetup m{std::nullopt, std::nullopt, {"he"}, false, std::nullopt};
  auto n = m;
  EXPECT_EQ(m, n);
  n.participants = 6;
  EXPECT_NE(m, n);
}

TEST(SetupValuesTest, SpeakerCountChoiceRemembersTheLastNumber) {
  // Known 5, work it out, then "I know the number": 5 again.
  SpeakerCountChoice fromFive(SpeakerCount::known(5));
  auto count = fromFive.chooseDetect(SpeakerCount::known(5));
  EXPECT_EQ(count, SpeakerCount::detect());
  EXPECT_EQ(fromFive.chooseKnown(), SpeakerCount::known(5));

  // Opened with detect: 2.
  EXPECT_EQ(SpeakerCountChoice(SpeakerCount::detect()).chooseKnown(), SpeakerCount::known(2));

  // The stepper moves the count only: opened with 3, stepped to 4, the
  // selected row chosen again gives 3.
  SpeakerCountChoice fromThree(SpeakerCount::known(3));
  const auto stepped = SpeakerCount::known(SpeakerCountChoice::stepperValue(SpeakerCount::known(3)) + 1);
  EXPECT_EQ(stepped, SpeakerCount::known(4));
  EXPECT_EQ(fromThree.chooseKnown(), SpeakerCount::known(3));

  // Out-of-range counts are clamped for the stepper and the memory only.
  EXPECT_EQ(SpeakerCountChoice(SpeakerCount::known(20)).lastNumber(), 12);
  EXPECT_EQ(SpeakerCountChoice::stepperValue(SpeakerCount::known(20)), 12);
  EXPECT_EQ(SpeakerCountChoice::stepperValue(SpeakerCount::known(0)), 1);
}

TEST(SetupValuesTest, ParticipantChoicesAndTexts) {
  EXPECT_EQ(participantChoices.front(), std::nullopt);
  EXPECT_EQ(participantChoices.back(), 15);
  EXPECT_EQ(std::count(participantChoices.begin(), participantChoices.end(), 11), 0);
  EXPECT_EQ(participantsText(std::nullopt), "Not given");
  EXPECT_EQ(participantsText(12), "About 12");
}
