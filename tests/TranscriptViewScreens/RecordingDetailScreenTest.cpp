// The recording detail in each state of its transcription, and the actions
// that move it along.
#include "TranscriptViewScreens/ScreenDriving.hpp"
#include "TranscriptView/Samples/TranscriptSample.hpp"

namespace tolva::TranscriptView {
namespace {

using namespace Testing;

TEST(RecordingDetailScreen, ShowsEachState) {
  struct Case {
    const char* screen;
    QString state;
    QString title;
    QString button;
    bool progress;
  };
  for (const auto& c : std::vector<Case>{
           {"detail.recorded", "recorded", "Not transcribed yet", "Transcribe", false},
           {"detail.queued", "queued", "Waiting for its turn", "", false},
           {"detail.processing", "processing", "Transcribing on this computer", "Stop", true},
           {"detail.paused", "paused", "Transcribing on this computer", "Stop", true},
           {"detail.failed", "failed", "The transcript could not be finished", "Try again", false}}) {
    SCOPED_TRACE(c.screen);
    Testing::Screen screen{c.screen};
    auto& detail = qobject_cast<DetailModels*>(screen.sample())->detail();
    EXPECT_EQ(detail.state(), c.state);
    EXPECT_EQ(screen.text("detail-title"), c.title);
    EXPECT_EQ(screen.property("detail-action", "visible").toBool(), !c.button.isEmpty());
    if (!c.button.isEmpty()) {
      EXPECT_EQ(screen.text("detail-action"), c.button);
    }
    EXPECT_EQ(screen.property("transcribing-progress", "visible").toBool(), c.progress);
    EXPECT_FALSE(screen.has("transcript-list"));
  }
  Testing::Screen paused{"detail.paused"};
  EXPECT_EQ(paused.text("detail-explanation"), "Paused while this computer cools down.");
  EXPECT_EQ(paused.property("transcribing-progress", "value").toDouble(), 0.42);
  EXPECT_EQ(paused.text("time-left"), "About 3 minutes left");
}

TEST(RecordingDetailScreen, TranscribedRecordingsShowTheirReview) {
  for (const auto* name : {"detail.readyForReview", "detail.approved"}) {
    Testing::Screen screen{name};
    EXPECT_FALSE(screen.property("transcribing-detail", "visible").toBool()) << name;
    EXPECT_TRUE(screen.has("transcript-list")) << name;
    EXPECT_EQ(screen.text("transcript-title"), "Intake");
  }
}

TEST(RecordingDetailScreen, ButtonsMoveTheTranscriptionAlong) {
  Testing::Screen screen{"detail.failed"};
  auto& models = *qobject_cast<DetailModels*>(screen.sample());
  auto& transcription = qobject_cast<TranscriptSample*>(models.parent())->transcription();
  screen.click("detail-action");  // Try again
  EXPECT_EQ(models.detail().state(), "queued");
  EXPECT_EQ(screen.text("detail-title"), "Waiting for its turn");

  transcription.set(JobFacts{.outcome = JobFacts::Outcome::running, .fraction = 0.1, .secondsRemaining = 30}, true);
  EXPECT_EQ(screen.text("detail-title"), "Transcribing on this computer");
  EXPECT_EQ(screen.text("time-left"), "About 1 minute left");
  screen.click("detail-action");  // Stop
  EXPECT_EQ(screen.text("detail-title"), "Not transcribed yet");
  EXPECT_EQ(screen.text("detail-action"), "Transcribe");
}

}  // namespace
}  // namespace tolva::TranscriptView
