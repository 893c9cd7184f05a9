// Starting the transcription of a stored recording again.
#include "AppModelFixture.hpp"

namespace tolva::AppModel::Testing {
namespace {

using TolvaCore::JobStage;
using TolvaCore::Uuid;

class TranscriptionTest : public testing::Test, protected SetUpLibrary {
 protected:
  Uuid storedSession(JobStage stage) {
    const auto folder = makeFolder(TolvaCore::FolderKind::group, "Group")->id;
    const auto id = records()
                        .createSession(folder, TolvaCore::Date{100}, TolvaCore::RecordingMode::session, std::nullopt,
                                       "en", "", false, std::nullopt, Uuid::random(), TolvaCore::Date{100})
                        .id;
    records().setStage(stage, id);
    return id;
  }
};

TEST_F(TranscriptionTest, OnlyAnUnfinishedRecordingIsQueuedAndPathAndNoticeStay) {
  const auto unfinished = storedSession(JobStage::triaged);
  const auto ready = storedSession(JobStage::readyForReview);
  const auto unknown = Uuid::random();
  const auto path = app->path();
  for (const auto& session : {unfinished, ready, unknown}) run([&](auto done) { app->startTranscription(session, done); });

  EXPECT_NE(app->jobs().progressOf(unfinished), nullptr);
  EXPECT_EQ(app->jobs().progressOf(ready), nullptr);
  EXPECT_EQ(app->jobs().progressOf(unknown), nullptr);
  EXPECT_EQ(app->path(), path);
  EXPECT_EQ(app->notice(), std::nullopt);
}

}  // namespace
}  // namespace tolva::AppModel::Testing
