#include "ScreenTest/Screen.hpp"
#include "SessionReview/ReviewFixture.hpp"
#include "TouchCorrection/Quick/ReviewModelScreens.hpp"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchCorrection;
using ScreenTest::Screen;
using ScreenTest::phone;
using TolvaCore::SpeakerID;

namespace {



class ReviewModelScreensTest : public SessionReview::Testing::ReviewTest {
 protected:
  std::unique_ptr<SessionReview::ReviewModel> review;
  int dones = 0;

  TolvaUI::GalleryScreen correction(const TolvaCore::Uuid& part) {
    return {"touchcorrection.library.part", "Tolva.TouchCorrection", "CorrectionScreen", [this, part](QObject* owner) {
              auto* model = correctionScreen(*review, part, false, [this] { ++closes; }, owner);
              return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
            }};
  }

  int closes = 0;

  TolvaUI::GalleryScreen screen() {
    return {"touchcorrection.library", "Tolva.TouchCorrection", "SpeakersScreen", [this](QObject* owner) {
              auto* model = speakersScreen(*review, [this] { ++dones; }, {}, owner);
              return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(model))}};
            }};
  }

  void SetUp() override {
    ReviewTest::SetUp();
    storeSound();
    storeTranscript();
    review = makeModel();
    open(*review);
  }
};

}  // namespace

TEST_F(ReviewModelScreensTest, JoinsTwoSpeakersInTheLibraryAndUndoesIt) {
  Screen s(screen(), phone);
  // Speaker 1 spoke 3 s, speaker 2 spoke 10 s: the first is the least heard.
  EXPECT_EQ(s.text("join-speaker"), "Join Speaker 1 with another speaker");
  s.click("join-speaker");
  ASSERT_TRUE(s.isShown("join-form"));
  EXPECT_TRUE(s.property("join-voice-0", "isSelected").toBool());
  s.click("join-target-0");
  s.click("join-form-join");
  settle(*review);
  EXPECT_EQ(review->transcript()->joinedSpeakers.size(), 1u);
  EXPECT_EQ(review->transcript()->joinedSpeakers[0].into, SpeakerID{1});
  for (const auto& segment : review->transcript()->segments()) EXPECT_EQ(segment.speaker, SpeakerID{1});
  ASSERT_TRUE(s.isShown("joined-card"));
  EXPECT_EQ(s.text("joined-with-0"), "Voice joined with Speaker 2");
  EXPECT_FALSE(s.isShown("join-speaker"));

  s.click("undo-join-0");
  settle(*review);
  EXPECT_TRUE(review->transcript()->joinedSpeakers.empty());
  EXPECT_EQ(review->transcript()->segment(a)->speaker, SpeakerID{0});
  EXPECT_FALSE(s.isShown("joined-card"));
  EXPECT_TRUE(s.isShown("join-speaker"));

  // A typed name reaches the library before Done.
  s.type("voice-name-1", "Ari");
  s.click("speakers-done");
  settle(*review);
  EXPECT_EQ(dones, 1);
  EXPECT_EQ(review->transcript()->speakers[1].label.string(), "Ari");
}

TEST_F(ReviewModelScreensTest, ACorrectedPartIsStoredInTheLibrary) {
  // Part b, "How are you", with one unsure word: it opens ticked.
  Screen s(correction(b), phone);
  EXPECT_TRUE(s.text("concern-note-0").startsWith("The words “are”"));
  s.click("speaker-choice-0");
  auto& editor = s.item("correction-editor");
  editor.forceActiveFocus();
  editor.setProperty("cursorPosition", 11);
  s.type("correction-editor", "?");
  EXPECT_EQ(s.text("correction-save"), "Save");
  s.click("correction-save");
  settle(*review);
  EXPECT_EQ(closes, 1);
  const auto stored = review->transcript()->segment(b);
  EXPECT_EQ(stored->text, "How are you?");
  EXPECT_EQ(stored->speaker, SpeakerID{0});
  EXPECT_TRUE(stored->isChecked);
}
