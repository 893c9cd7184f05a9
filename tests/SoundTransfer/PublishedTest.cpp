#include "SoundTransfer/Published.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using tolva::Records::SoundState;
using tolva::SoundTransfer::Published;
using tolva::SoundTransfer::SoundActivity;
using tolva::SoundTransfer::SoundProgress;
using tolva::TolvaCore::Uuid;

struct PublishedTest : ::testing::Test {
  std::shared_ptr<Published> published = std::make_shared<Published>();
  const Uuid inRound = Uuid::random();
  const Uuid notInRound = Uuid::random();

  // Two recordings of one 1,000,000-byte part each, neither yet in the cloud.
  void SetUp() override {
    SoundProgress progress;
    progress.activity = SoundActivity::sending;
    progress.recordingsToSend = 1;
    progress.bytesToSend = 1'000'000;
    progress.recordings[inRound] = {SoundState::sending, 1, 1, 0, 1'000'000, 1'000'000, 0};
    progress.recordings[notInRound] = {SoundState::inCloud, 1, 0, 1, 1'000'000, 0, 1'000'000};
    progress.bytesInCloud = 1'000'000;
    published->settle(progress, {inRound});
  }
};

TEST_F(PublishedTest, TheMovingPartAddsItsBytesWhereItsDirectionAndRoundSay) {
  struct Case {
    const char* name;
    bool sendingInRound, sending;
    std::int64_t bytesSent, bytesInCloud, recordingInCloud, recordingHere;
  };
  const Case cases[] = {
      {"sent, in the round", true, true, 250'000, 1'250'000, 250'000, 1'000'000},
      {"sent, not in the round", false, true, 0, 1'250'000, 1'250'000, 0},
      {"received", false, false, 0, 1'000'000, 1'000'000, 250'000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto recording = c.sendingInRound ? inRound : notInRound;
    published->reportFraction(recording, 0.25, 1'000'000, c.sending);
    const auto now = published->current();
    EXPECT_EQ(now.bytesSent, c.bytesSent);
    EXPECT_EQ(now.bytesInCloud, c.bytesInCloud);
    EXPECT_EQ(now.recordings.at(recording).bytesInCloud, c.recordingInCloud);
    EXPECT_EQ(now.recordings.at(recording).bytesHere, c.recordingHere);
    EXPECT_EQ(now.recordings.at(recording).partsInCloud, c.sendingInRound ? 0 : 1);  // parts never move
  }
  published->reportFraction(Uuid::random(), 0.5, 1'000'000, true);  // a recording without parts
  EXPECT_EQ(published->current().bytesInCloud, 1'000'000);
}

TEST_F(PublishedTest, ObserversGetTheCurrentValueFirstThenOnlyRealChanges) {
  auto stream = published->observe();
  EXPECT_EQ(stream.tryNext(), published->current());
  EXPECT_FALSE(stream.tryNext());

  published->reportFraction(inRound, 0.5, 1'000'000, true);
  published->reportFraction(inRound, 0.5, 1'000'000, true);
  ASSERT_EQ(stream.tryNext().value().bytesSent, 500'000);
  EXPECT_FALSE(stream.tryNext());

  published->setMoving(std::nullopt, 0, false);
  EXPECT_EQ(stream.tryNext().value().bytesSent, 0);
  auto other = published->observe();
  other.tryNext();
  published->reportFraction(inRound, 1, 1'000'000, true);
  EXPECT_TRUE(stream.tryNext());
  EXPECT_TRUE(other.tryNext());
}

TEST_F(PublishedTest, ASettledValueClearsTheMovingPart) {
  published->reportFraction(notInRound, 0.5, 1'000'000, false);
  auto settled = published->current();
  settled.recordings[notInRound].bytesHere = 0;
  published->settle(settled, {});
  EXPECT_EQ(published->current().recordings.at(notInRound).bytesHere, 0);
}

}  // namespace
