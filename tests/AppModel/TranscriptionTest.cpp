// Starting the transcription of a stored recording again, and dividing its
// speakers again.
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

TEST_F(TranscriptionTest, ANewSpeakerCountDividesATranscribedRecordingAgainAndShowsItsProcessing) {
  const auto session = storedSession(JobStage::readyForReview);
  records().saveMachineTranscript({{}, "en", "model", 2, TolvaCore::Date{100}}, session);
  const auto other = Uuid::random();
  app->setPath({Routes::Review{session}, Routes::Review{other}, Routes::Quality{session}, Routes::Settings{}});

  run([&](auto done) { app->changeSpeakerCount(session, 3, done); });
  EXPECT_NE(app->jobs().progressOf(session), nullptr);
  EXPECT_EQ(app->path(), (Path{Routes::Review{other}, Routes::Settings{}, Routes::Processing{session}}));
  EXPECT_EQ(app->notice(), std::nullopt);
}

TEST_F(TranscriptionTest, TranscribingHereRefreshesTheLists) {
  const auto revision = app->revision();
  run([&](auto done) { app->transcribeHere(Uuid::random(), done); });
  EXPECT_EQ(app->revision(), revision + 1);
}

TEST_F(TranscriptionTest, ASpeakerCountThatCannotBeStoredQueuesNothingAndKeepsThePath) {
  const auto untranscribed = storedSession(JobStage::triaged);
  const auto soundless = storedSession(JobStage::readyForReview);
  records().saveMachineTranscript({{}, "en", "model", 2, TolvaCore::Date{100}}, soundless);
  records().destroyAudio(soundless, TolvaCore::Date{200});
  const struct {
    Uuid session;
    std::optional<Notice> notice;
  } cases[] = {{untranscribed, Notice::saveFailed}, {soundless, Notice::soundDeleted}, {Uuid::random(), std::nullopt}};
  const Path path{Routes::Review{untranscribed}, Routes::Review{soundless}};
  for (const auto& [session, notice] : cases) {
    app->setNotice(std::nullopt);
    app->setPath(path);
    run([&](auto done) { app->changeSpeakerCount(session, 3, done); });
    EXPECT_EQ(app->notice(), notice) << session.text();
    EXPECT_EQ(app->jobs().progressOf(session), nullptr) << session.text();
    EXPECT_EQ(app->path(), path) << session.text();
  }
}

}  // namespace
}  // namespace tolva::AppModel::Testing
