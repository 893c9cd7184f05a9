#include "SessionReview/ReviewContent.hpp"

#include "SessionReview/ReviewFixture.hpp"

namespace tolva::SessionReview {
namespace {

using namespace Testing;
using Records::EditAction;

using ReviewContentLoad = ReviewTest;

TEST_F(ReviewContentLoad, ExistsOnlyForAStoredSessionWithAMachineTranscript) {
  EXPECT_EQ(ReviewContent::load(sessionID, *records), std::nullopt);
  storeTranscript();
  EXPECT_NE(ReviewContent::load(sessionID, *records), std::nullopt);
  records->deleteSession(sessionID, clock.currentDate());
  EXPECT_EQ(ReviewContent::load(sessionID, *records), std::nullopt);
  EXPECT_EQ(ReviewContent::load(Uuid::random(), *records), std::nullopt);
}

TEST_F(ReviewContentLoad, AnUneditedSessionShowsTheMachineTranscriptApprovedOnlyOnceVerified) {
  auto session = *records->session(sessionID);
  session.title = "";
  records->updateSession(session);
  storeTranscript();

  const auto content = ReviewContent::load(sessionID, *records).value();
  EXPECT_TRUE(content.history.empty());
  ASSERT_EQ(content.stored.items.size(), machine.items.size());
  for (std::size_t i = 0; i < machine.items.size(); ++i)
    EXPECT_EQ(content.stored.items[i].segment()->text, machine.segments()[i].text());
  EXPECT_EQ(content.transcript.title, std::nullopt);
  EXPECT_FALSE(content.transcript.isVerified);

  records->verify(sessionID, clock.currentDate());
  EXPECT_TRUE(ReviewContent::load(sessionID, *records)->transcript.isVerified);
}

TEST_F(ReviewContentLoad, WithdrawingTheApprovalKeepsEveryCorrection) {
  storeTranscript();
  records->appendEdit({EditAction::SetText{a, "Good morning"}}, sessionID, clock.currentDate());
  records->appendEdit({EditAction::JoinSpeaker{SpeakerID{1}, SpeakerID{0}}}, sessionID, clock.currentDate());
  records->verify(sessionID, clock.currentDate());
  records->unverify(sessionID);

  const auto content = ReviewContent::load(sessionID, *records).value();
  EXPECT_EQ(content.history.size(), 2u);
  EXPECT_FALSE(content.transcript.isVerified);
  EXPECT_EQ(content.transcript.segment(a)->text, "Good morning");
  EXPECT_EQ(content.transcript.segment(b)->speaker, SpeakerID{0});
}

}  // namespace
}  // namespace tolva::SessionReview
