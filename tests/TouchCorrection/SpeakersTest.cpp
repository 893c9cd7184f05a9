#include "TouchCorrection/JoinChoice.hpp"
#include "TouchCorrection/SpeakersState.hpp"
#include "TouchReview/TranscriptMaking.hpp"

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchCorrection;
using namespace tolva::TouchReview::Testing;
using TolvaCore::RecordingMode;
using TolvaCore::SpeakerRole;

namespace {

SpeakerVoice voice(ReviewUI::ReviewSpeaker speaker, double seconds, std::optional<std::int64_t> sameAs = {}) {
  std::optional<SpeakerID> partner;
  if (sameAs) partner = SpeakerID{*sameAs};
  return {std::move(speaker), 0, seconds, partner};
}

}  // namespace

TEST(SpeakerVoiceTest, SecondsAndSharesFromTheSegmentsAndOneVoicePerListedSpeaker) {
  auto backwards = segment(50, 40, "no time", 0);
  auto nobody = segment(0, 10, "nobody");
  nobody.speaker.reset();
  // Speaker 2 is not listed: it counts towards the shares but gives no voice.
  const auto made = transcript(RecordingMode::meeting,
                               {{segment(0, 30, "a", 0)}, {segment(30, 100, "b", 1)}, {segment(100, 120, "c", 1)},
                                {backwards}, {nobody}, {segment(120, 160, "d", 2)}},
                               {numbered(0), numbered(1), numbered(3)});
  const auto voices = SpeakerVoice::voices(made, {{SpeakerID{0}, SpeakerID{1}}, {SpeakerID{9}, SpeakerID{0}}});
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_DOUBLE_EQ(voices[0].speakingSeconds, 30);
  EXPECT_DOUBLE_EQ(voices[0].speakingShare, 0.1875);  // of 160 s
  EXPECT_DOUBLE_EQ(voices[1].speakingSeconds, 90);
  EXPECT_DOUBLE_EQ(voices[1].speakingShare, 0.5625);
  EXPECT_EQ(voices[0].probablySameAs, SpeakerID{1});
  EXPECT_EQ(voices[1].probablySameAs, std::nullopt);
  EXPECT_EQ(voices[2], (SpeakerVoice{numbered(3), 0, 0, std::nullopt}));
  EXPECT_TRUE(voices[2].hasLittleSpeech());
  EXPECT_TRUE(SpeakerVoice::sharesBySpeaker(transcript(RecordingMode::meeting, {})).empty());
}

TEST(SpeakersStateTest, CountStartsAtTheVoicesWithinOneToTwelve) {
  const struct {
    std::size_t voices;
    int count;
  } cases[] = {{0, 1}, {1, 1}, {5, 5}, {15, 12}};
  for (const auto& k : cases) {
    std::vector<SpeakerVoice> voices;
    for (std::size_t i = 0; i < k.voices; ++i) voices.push_back(voice(numbered(static_cast<std::int64_t>(i)), 100));
    SpeakersState state(voices, {}, RecordingMode::meeting);
    EXPECT_EQ(state.divideCount(), k.count) << k.voices;
    EXPECT_EQ(state.joinTitle().has_value(), k.voices >= 2) << k.voices;
  }
  SpeakersState none({}, {}, RecordingMode::conversation);
  EXPECT_EQ(none.introduction(),
            "Tolva found 0 voices. If that is not right, set the number and Tolva divides the conversation again. "
            "The words and your corrections stay.");
  EXPECT_EQ(none.divideTitle(), "Divide again into 1");
  none.setDivideCount(40);
  EXPECT_EQ(none.divideCount(), 12);
}

TEST(SpeakersStateTest, LabelsRenamesAndTheLeastHeardVoice) {
  ReviewUI::ReviewSpeaker owner{SpeakerID{0}, {ReviewUI::SpeakerLabel::Named{"Dana"}}, SpeakerRole::owner, 0};
  // Voices 1 and 2 spoke equally little: the higher id is the least heard.
  SpeakersState state({voice(owner, 600), voice(numbered(1), 59.9), voice(numbered(2), 59.9, 1)}, {},
                      RecordingMode::session);
  EXPECT_EQ(state.typedName(SpeakerID{0}), "Dana");
  EXPECT_EQ(state.defaultLabel(state.voices()[0]).string(), "You");
  EXPECT_EQ(state.namePlaceholder(state.voices()[0]), "You · add a name");
  EXPECT_EQ(state.joinTitle(), "Join Speaker 3 with another speaker");
  EXPECT_EQ(state.speakingTime(state.voices()[1]), "1 min, little speech");
  EXPECT_EQ(state.speakingTime(state.voices()[0]), "10 min");
  EXPECT_EQ(state.sameVoiceNote(state.voices()[2]), "Maybe the same voice as Speaker 2");
  EXPECT_EQ(state.sameVoiceNote(state.voices()[1]), std::nullopt);

  // Spaces around a typed name go; an emptied named voice sends the empty
  // name; spaces in an unnamed voice's field send nothing.
  state.type(SpeakerID{0}, "");
  state.type(SpeakerID{1}, "  Noa \n");
  state.type(SpeakerID{2}, "   ");
  EXPECT_EQ(state.renames(), (std::vector<std::pair<SpeakerID, std::string>>{{SpeakerID{0}, ""}, {SpeakerID{1}, "Noa"}}));
  EXPECT_EQ(state.currentLabel(state.voices()[1]).string(), "Noa");
  EXPECT_EQ(state.sameVoiceNote(state.voices()[2]), "Maybe the same voice as Noa");
  EXPECT_EQ(state.joinMessage(state.voices()[2]), "Everything Speaker 3 said will appear under Noa.");
  EXPECT_EQ(state.joinMessage(state.voices()[1]), std::nullopt);

  // A joined voice whose target is gone reads as joined with the unknown speaker.
  state.show(state.voices(), {{SpeakerID{7}, {ReviewUI::SpeakerLabel::Numbered{8}}, SpeakerID{1}},
                              {SpeakerID{8}, {ReviewUI::SpeakerLabel::Numbered{9}}, SpeakerID{42}}});
  EXPECT_EQ(state.joinedWith(state.joined()[0]), "Voice joined with Noa");
  EXPECT_EQ(state.joinedWith(state.joined()[1]), "Voice joined with Unknown speaker");
  EXPECT_EQ(state.typedName(SpeakerID{1}), "  Noa \n");
}

TEST(SpeakersStateTest, TitlesAndPrivacyNotesByMode) {
  const struct {
    RecordingMode mode;
    const char* title;
    const char* note;
  } cases[] = {
      {RecordingMode::session, "Speakers in the session", "Names are kept for this session only. Participants' voiceprints are not kept."},
      {RecordingMode::meeting, "Speakers in the meeting", "Names are kept for this meeting only. Participants' voiceprints are not kept."},
      {RecordingMode::lecture, "Speakers in the lecture", "Names are kept for this lecture only. Participants' voiceprints are not kept."},
      {RecordingMode::conversation, "Speakers", "Names are kept for this conversation only. Participants' voiceprints are not kept."},
  };
  for (const auto& k : cases) {
    SpeakersState state({}, {}, k.mode);
    EXPECT_EQ(state.title(), k.title);
    EXPECT_EQ(state.privacyNote(), k.note);
  }
}

TEST(JoinChoiceTest, ReadyOnlyWithTwoDifferentChoicesAndTheVoiceLeavesTheTargets) {
  const std::vector<SpeakerVoice> voices{voice(numbered(0), 1), voice(numbered(1), 1), voice(numbered(2), 1)};
  JoinChoice choice{SpeakerID{2}, std::nullopt};
  EXPECT_FALSE(choice.isReady());
  ASSERT_EQ(choice.targets(voices).size(), 2u);
  EXPECT_EQ(choice.targets(voices)[1].speaker.id, SpeakerID{1});
  choice.target = SpeakerID{1};
  EXPECT_TRUE(choice.isReady());
  // Choosing the target as the voice hides it from the targets and disables Join.
  choice.voice = SpeakerID{1};
  EXPECT_FALSE(choice.isReady());
  EXPECT_EQ(choice.targets(voices).size(), 2u);
  EXPECT_EQ(JoinChoice{}.targets(voices).size(), 3u);
  EXPECT_TRUE((JoinChoice{SpeakerID{0}, std::nullopt}.targets({voices[0]}).empty()));
}
