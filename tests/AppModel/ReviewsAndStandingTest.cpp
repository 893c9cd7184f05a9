// One review model per recording whose review is on the path, closed when it
// leaves; and where an unfinished recording's transcript stands.
#include "SessionReview/ReviewModel.hpp"
#include "StoredSessions.hpp"

#include <QPointer>

namespace tolva::AppModel::Testing {
namespace {

namespace fs = std::filesystem;
using SessionReview::ReviewModel;
using TolvaCore::Uuid;

class ReviewsTest : public testing::Test, protected SetUpLibrary {
 protected:
  fs::path scratchOf(const Uuid& session) {
    const auto folder = app->environment()->paths.scratchFolder(session);
    fs::create_directories(folder);
    return folder;
  }
};

TEST_F(ReviewsTest, AModelIsHandedOutOnlyWhileItsRouteIsOnThePathAndStaysTheSame) {
  const auto session = Uuid::random();
  EXPECT_EQ(app->review(session), nullptr);
  app->setPath({Routes::Folder{Uuid::random()}, Routes::Review{session}});
  auto* model = app->review(session);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(app->review(session), model);
  EXPECT_EQ(app->review(Uuid::random()), nullptr);

  EXPECT_EQ(model->sessionID(), session);
  EXPECT_FALSE(model->hasContent());
  EXPECT_EQ(model->folderName(), "");
  EXPECT_EQ(model->audio(), ReviewModel::AudioState::loading);
  EXPECT_EQ(model->sound(), SessionReview::SoundForPlayback::ready);
  EXPECT_EQ(model->playback().rate(), 1.0);
  EXPECT_EQ(model->playback().duration(), 0.0);
  EXPECT_FALSE(model->playback().isPlaying());
}

TEST_F(ReviewsTest, ReplacingThePathClosesTheModelsThatLeftItAndRemovesTheirScratch) {
  const auto first = Uuid::random(), second = Uuid::random();
  const auto firstScratch = scratchOf(first), secondScratch = scratchOf(second);
  app->setPath({Routes::Review{first}, Routes::Quality{second}});
  QPointer<ReviewModel> firstModel = app->review(first);
  QPointer<ReviewModel> secondModel = app->review(second);

  app->setPath({Routes::Quality{second}});
  EXPECT_TRUE(processEventsUntil([&] { return firstModel.isNull(); }));
  EXPECT_TRUE(processEventsUntil([&] { return !fs::exists(firstScratch); }));
  EXPECT_EQ(app->review(second), secondModel.data());
  EXPECT_TRUE(fs::exists(secondScratch));
}

TEST_F(ReviewsTest, LockingDropsEveryModelAndAReturnMakesAFreshOne) {
  const auto session = Uuid::random();
  app->setPath({Routes::Review{session}});
  QPointer<ReviewModel> before = app->review(session);
  app->lockNow();
  EXPECT_TRUE(processEventsUntil([&] { return before.isNull(); }));
  auto* after = app->review(session);
  ASSERT_NE(after, nullptr);
}

TEST(TranscriptStandingTest, DecidedInOrder) {
  using S = TranscriptStanding;
  using Tier = DeviceCapacity::DeviceTier;
  const TranscriptWaiting elsewhere{"Office Mac", true};
  Records::Session unfinished, ready, destroyed;
  ready.stage = TolvaCore::JobStage::readyForReview;
  destroyed.audioDestroyedAt = TolvaCore::Date{1};
  struct Case {
    const char* what;
    StandingFacts facts;
    S standing;
  };
  const std::vector<Case> cases{
      {"awaited elsewhere, even on a device that cannot transcribe",
       {elsewhere, Tier::readsAndRecordsOnly, true, unfinished, false}, {elsewhere}},
      {"cannot transcribe, even with its job here", {std::nullopt, Tier::readsAndRecordsOnly, true, unfinished, true},
       {S::DeviceCannotTranscribe{}}},
      {"its job here", {std::nullopt, Tier::transcribes, true, unfinished, false}, {S::Here{}}},
      {"unreadable", {std::nullopt, Tier::transcribes, false, std::nullopt, false}, {S::Here{}}},
      {"ready for review", {std::nullopt, Tier::transcribes, false, ready, false}, {S::Here{}}},
      {"sound destroyed", {std::nullopt, Tier::transcribesSlowly, false, destroyed, false}, {S::Here{}}},
      {"unfinished here", {std::nullopt, Tier::transcribes, false, unfinished, true}, {S::Here{}}},
      {"made elsewhere, not marked here", {std::nullopt, Tier::transcribes, false, unfinished, false},
       {S::WaitingForSound{}}},
  };
  for (const auto& entry : cases) EXPECT_EQ(decideStanding(entry.facts), entry.standing) << entry.what;
  EXPECT_NE((S{TranscriptWaiting{"A", true}}), (S{TranscriptWaiting{std::nullopt, true}}));
  EXPECT_NE((S{TranscriptWaiting{"A", true}}), (S{TranscriptWaiting{"A", false}}));
}

class StandingTest : public testing::Test, protected SetUpLibrary {
 protected:
  template <class Answer, class Ask>
  Answer ask(Ask asking) {
    std::optional<Answer> answer;
    asking([&](Answer given) { answer = given; });
    EXPECT_TRUE(processEventsUntil([&] { return answer.has_value(); }));
    return answer.value_or(Answer{});
  }
};

TEST_F(StandingTest, ARecordingMadeHereIsUnfinishedHereUntilItsSoundIsDestroyed) {
  const auto folder = makeFolder(TolvaCore::FolderKind::patient, "Dana Levi")->id;
  const auto session = storedSession(*this, folder);
  const auto now = TolvaCore::Date::now();

  EXPECT_TRUE(ask<bool>([&](auto answer) { app->isUnfinishedHere(session.id, answer); }));
  EXPECT_EQ(ask<TranscriptStanding>([&](auto answer) { app->transcriptStanding(session.id, answer); }),
            TranscriptStanding{TranscriptStanding::Here{}});

  records().destroyAudio(session.id, now);
  EXPECT_FALSE(ask<bool>([&](auto answer) { app->isUnfinishedHere(session.id, answer); }));
  EXPECT_EQ(ask<TranscriptStanding>([&](auto answer) { app->transcriptStanding(session.id, answer); }),
            TranscriptStanding{TranscriptStanding::Here{}});
  EXPECT_FALSE(ask<bool>([&](auto answer) { app->isUnfinishedHere(Uuid::random(), answer); }));
}

}  // namespace
}  // namespace tolva::AppModel::Testing
