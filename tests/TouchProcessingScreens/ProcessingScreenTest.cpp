#include "ScreenTest/Screen.hpp"
#include "TouchProcessing/Screens/ProcessingPreviews.hpp"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace tolva;
using namespace tolva::TouchProcessing;
using ReviewUI::SampleProcessingJob;
using ScreenTest::Screen;
using ScreenTest::phone;
using TolvaCore::JobStage;

namespace {



QStringList stepStates(Screen& screen) {
  QStringList states;
  for (int i = 0; i < 5; ++i) states.append(screen.item("step-" + QString::number(i)).property("modelData").toMap()["stateValue"].toString());
  return states;
}

}  // namespace

TEST(ProcessingScreenTest, FollowsAJobThroughItsStagesToTheTranscript) {
  ProcessingPreview* preview = nullptr;
  const TolvaUI::GalleryScreen made{"touchprocessing.test", "Tolva.TouchProcessing", "ProcessingScreen", [&](QObject* owner) {
                                      preview = new ProcessingPreview(SampleProcessingJob::starting(), owner);
                                      return QVariantMap{{"model", QVariant::fromValue(static_cast<QObject*>(preview->model))}};
                                    }};
  Screen screen(made, phone);
  auto& job = *preview->job;

  EXPECT_EQ(screen.text("processing-heading"), "Preparing the transcript");
  EXPECT_EQ(screen.text("processing-percent"), "0%");
  EXPECT_EQ(screen.text("processing-time-left"), "Working out the time left…");
  EXPECT_EQ(screen.item("processing-bar-fill").width(), 0);
  EXPECT_EQ(stepStates(screen), (QStringList{"In progress", "Waiting", "Waiting", "Waiting", "Waiting"}));
  EXPECT_FALSE(screen.isShown("processing-quality"));
  EXPECT_EQ(screen.item("processing-note").property("title").toString(), "Best to keep Tolva open");

  // The sound is measured: the quality report appears with its corrections.
  job.setTriageReport(SampleProcessingJob::transcribing()->triageReport());
  job.setStage(JobStage::conditioned);
  EXPECT_EQ(screen.text("processing-percent"), "3%");
  EXPECT_EQ(stepStates(screen), (QStringList{"Completed", "In progress", "Waiting", "Waiting", "Waiting"}));
  ASSERT_TRUE(screen.isShown("processing-quality"));
  screen.click("processing-quality");
  EXPECT_EQ(preview->qualityRequests, 1);

  // Transcribing part 62 of 148, then paused because the phone is warm.
  job.setChunksTotal(148);
  job.setChunksDone(61);
  job.setStage(JobStage::recognizing);
  job.setEstimatedSecondsRemaining(228);
  EXPECT_EQ(screen.text("processing-percent"), "51%");
  EXPECT_EQ(screen.text("processing-time-left"), "About 4 minutes left");
  EXPECT_EQ(screen.text("step-detail-3"), "Part 62 of 148");
  EXPECT_NEAR(screen.item("processing-bar-fill").width(), screen.item("processing-bar").width() * (0.18 + 0.8 * 61 / 148), 0.5);
  job.setPause(ReviewUI::ProcessingPause::phoneTooWarm);
  EXPECT_EQ(screen.text("processing-time-left"), "Paused");
  EXPECT_EQ(stepStates(screen), (QStringList{"Completed", "Completed", "Completed", "Paused", "Waiting"}));
  EXPECT_EQ(screen.item("processing-note").property("title").toString(), "Paused: the phone is too warm");
  screen.click("processing-stop");
  EXPECT_EQ(preview->cancels, 1);

  // Finished: every step done, no note, and the transcript can be opened.
  job.setPause(std::nullopt);
  job.setChunksDone(148);
  job.setStage(JobStage::readyForReview);
  EXPECT_EQ(screen.text("processing-heading"), "The transcript is ready");
  EXPECT_EQ(screen.text("processing-percent"), "100%");
  EXPECT_EQ(screen.text("processing-time-left"), "Finished");
  EXPECT_EQ(stepStates(screen), (QStringList{"Completed", "Completed", "Completed", "Completed", "Completed"}));
  EXPECT_FALSE(screen.isShown("processing-note"));
  EXPECT_FALSE(screen.isShown("processing-stop"));
  ASSERT_TRUE(screen.isShown("processing-open"));
  screen.click("processing-open");
  EXPECT_EQ(preview->opens, 1);
  EXPECT_TRUE(screen.isShown("processing-quality"));
}
