#include "ScreenTest/Screen.hpp"
#include "TouchCorrection/Screens/CorrectionPreviews.hpp"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchCorrection;
using ScreenTest::Screen;
using ScreenTest::phone;
using TolvaCore::SpeakerID;

namespace {



struct Speakers {
  TolvaUI::GalleryScreen screen() {
    return {"touchcorrection.speakers.test", "Tolva.TouchCorrection", "SpeakersScreen", [this](QObject* owner) {
              preview = new SpeakersPreview(SampleRecording::teamMeetingEnglish(), owner);
              return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(preview->model))}};
            }};
  }
  SpeakersPreview* preview = nullptr;
};

}  // namespace

TEST(SpeakersScreenTest, JoinsTheSuggestedVoiceAfterConfirmingAndUndoesIt) {
  Speakers speakers;
  Screen screen(speakers.screen(), phone);
  auto& store = speakers.preview->store;
  EXPECT_EQ(screen.text("speakers-title"), "Speakers in the meeting");
  EXPECT_FALSE(screen.isShown("joined-card"));
  // Voice 6 may be Uri (voice 2); no other voice has a note.
  ASSERT_TRUE(screen.isShown("same-voice-5"));
  EXPECT_FALSE(screen.isShown("same-voice-4"));

  screen.click("same-voice-join-5");
  ASSERT_TRUE(screen.isShown("join-confirmation"));
  EXPECT_EQ(screen.text("join-confirmation-message"), "Everything Speaker 6 said will appear under Uri.");
  EXPECT_TRUE(store.edits().mergedSpeakers.empty());
  screen.click("confirm-join");
  EXPECT_FALSE(screen.isShown("join-confirmation"));
  EXPECT_EQ(store.edits().mergedSpeakers, (std::map<SpeakerID, SpeakerID>{{SpeakerID{5}, SpeakerID{1}}}));
  EXPECT_DOUBLE_EQ(store.recording().speakingShares.at(SpeakerID{1}), 0.28);

  // Shown again by the store: five voices, one joined with its undo.
  ASSERT_TRUE(screen.isShown("joined-card"));
  EXPECT_EQ(speakers.preview->model->state().voices().size(), 5u);
  EXPECT_EQ(screen.text("joined-label-0"), "Speaker 6");
  EXPECT_EQ(screen.text("joined-with-0"), "Voice joined with Uri");
  EXPECT_FALSE(screen.has("same-voice-join-5"));

  screen.click("undo-join-0");
  EXPECT_TRUE(store.edits().mergedSpeakers.empty());
  EXPECT_DOUBLE_EQ(store.recording().speakingShares.at(SpeakerID{1}), 0.24);
  EXPECT_FALSE(screen.isShown("joined-card"));
  EXPECT_EQ(speakers.preview->model->state().voices().size(), 6u);
  // The suggestion went with the join and does not come back.
  EXPECT_FALSE(screen.isShown("same-voice-5"));
}

TEST(SpeakersScreenTest, TheJoinFormStartsAtTheLeastHeardVoiceAndJoinsThePairChosen) {
  Speakers speakers;
  Screen screen(speakers.screen(), phone);
  EXPECT_EQ(screen.text("join-speaker"), "Join Speaker 6 with another speaker");
  screen.click("join-speaker");
  ASSERT_TRUE(screen.isShown("join-form"));
  EXPECT_TRUE(screen.property("join-voice-5", "isSelected").toBool());
  // The chosen voice is not offered as its own target.
  EXPECT_FALSE(screen.has("join-target-5"));
  EXPECT_FALSE(screen.item("join-form-join").isEnabled());
  EXPECT_DOUBLE_EQ(screen.property("join-form-join", "opacity").toDouble(), 0.5);

  screen.click("join-target-3");  // Speaker 4
  ASSERT_TRUE(screen.item("join-form-join").isEnabled());
  screen.click("join-form-join");
  EXPECT_FALSE(screen.isShown("join-form"));
  EXPECT_EQ(speakers.preview->store.edits().mergedSpeakers,
            (std::map<SpeakerID, SpeakerID>{{SpeakerID{5}, SpeakerID{3}}}));
}

TEST(SpeakersScreenTest, TypedNamesAreSentTrimmedBeforeDone) {
  Speakers speakers;
  Screen screen(speakers.screen(), phone);
  screen.type("voice-name-3", "  Dana ");
  // Playing a sample leaves the name being typed in its field, unsent.
  screen.click("voice-play-3");
  EXPECT_TRUE(screen.item("voice-name-3").hasActiveFocus());
  EXPECT_FALSE(speakers.preview->store.recording().speakers.at(SpeakerID{3}).name.has_value());
  screen.click("speakers-done");
  EXPECT_EQ(speakers.preview->dones, 1);
  EXPECT_EQ(speakers.preview->store.recording().speakers.at(SpeakerID{3}).name, "Dana");
  EXPECT_EQ(speakers.preview->store.recording().speakers.at(SpeakerID{0}).name, "Noa");
  // The count row and the divide button read the voices found.
  EXPECT_EQ(screen.text("divide-again"), "Divide again into 6");
}
