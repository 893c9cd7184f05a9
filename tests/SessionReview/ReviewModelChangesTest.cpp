#include "SessionReview/ReviewFixture.hpp"

namespace tolva::SessionReview {
namespace {

using namespace Testing;
using Records::EditAction;
using ReviewUI::SegmentEdit;

class ReviewChanges : public ReviewTest {
 protected:
  std::unique_ptr<ReviewModel> model;

  void SetUp() override {
    ReviewTest::SetUp();
    storeTranscript();
    model = makeModel();
    open(*model);
    changes = 0;
  }

  std::string textOf(const Uuid& segment) { return model->transcript()->segment(segment).value().text; }
};

TEST_F(ReviewChanges, StoresEachCorrectionAndMapsTheNextAgainstTheReloadedTranscript) {
  const auto second = Uuid::random();
  // The split's new segment exists only once the split is stored and read back.
  model->apply({{SegmentEdit::Split{b, 7, second}}, {SegmentEdit::SetText{second, " you?  "}}});
  model->apply({{SegmentEdit::SetText{a, "Hi"}}, {SegmentEdit::MergeWithPrevious{a}}});  // the first cannot merge
  model->apply({});
  settle(*model);

  EXPECT_EQ(storedActions(), (std::vector<EditAction>{
                                 {EditAction::Split{b, 2, second, std::nullopt, std::nullopt}},
                                 {EditAction::SetText{second, "you?"}},
                                 {EditAction::SetText{a, "Hi"}},
                             }));
  EXPECT_EQ(textOf(b), "How are");
  EXPECT_EQ(textOf(second), "you?");
  EXPECT_EQ(textOf(a), "Hi");
  EXPECT_EQ(changes, 3);  // once per call, also when nothing was stored
}

TEST_F(ReviewChanges, JoinsSpeakersAndUndoesOnlyTheJoinInEffect) {
  model->join(SpeakerID{1}, SpeakerID{1});  // the same speaker: nothing queued
  model->undoJoin(SpeakerID{0});            // never joined
  settle(*model);
  EXPECT_TRUE(storedActions().empty());
  EXPECT_EQ(changes, 0);

  model->join(SpeakerID{1}, SpeakerID{0});
  settle(*model);
  EXPECT_EQ(model->transcript()->segment(b)->speaker, SpeakerID{0});
  ASSERT_EQ(model->transcript()->joinedSpeakers.size(), 1u);

  model->undoJoin(SpeakerID{1});
  model->undoJoin(SpeakerID{1});  // finds no applied join any more
  settle(*model);
  const auto log = records->edits(sessionID);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1].action, (EditAction{EditAction::Revert{log[0].id}}));
  EXPECT_EQ(model->transcript()->segment(b)->speaker, SpeakerID{1});
  EXPECT_TRUE(model->transcript()->joinedSpeakers.empty());
  EXPECT_EQ(changes, 2);
}

TEST_F(ReviewChanges, ApprovesWithAnAuditEntryAndEditsAgainKeepingEveryCorrection) {
  model->apply({{SegmentEdit::SetText{a, "Hi there"}}});
  int approvals = 0;
  model->approve([&] { ++approvals; });
  settle(*model);
  EXPECT_TRUE(model->transcript()->isVerified);
  EXPECT_EQ(records->session(sessionID)->verifiedAt, clock.currentDate());
  EXPECT_EQ(approvals, 1);
  const auto audited = records->auditEntries(Records::AuditScope::session(sessionID));
  EXPECT_EQ(std::count_if(audited.begin(), audited.end(),
                          [](const auto& e) { return e.kind == Records::AuditKind::transcriptVerified; }),
            1);

  model->editAgain();
  settle(*model);
  EXPECT_FALSE(model->transcript()->isVerified);
  EXPECT_EQ(records->session(sessionID)->verifiedAt, std::nullopt);
  EXPECT_EQ(textOf(a), "Hi there");
  EXPECT_EQ(changes, 3);
}

TEST_F(ReviewChanges, RenamesAndExchangesSpeakerLabels) {
  auto session = *records->session(sessionID);
  session.speakers[SpeakerID{0}] = {"Old", TolvaCore::SpeakerRole::owner};
  records->updateSession(session);

  model->rename(SpeakerID{1}, "  Dana\n");
  model->rename(SpeakerID{0}, "   ");  // clears the name, keeps the role
  settle(*model);
  EXPECT_EQ(records->session(sessionID)->speakers,
            (std::map<SpeakerID, Records::SpeakerLabel>{{SpeakerID{0}, {std::nullopt, TolvaCore::SpeakerRole::owner}},
                                                        {SpeakerID{1}, {"Dana", std::nullopt}}}));
  EXPECT_EQ(model->transcript()->speaker(SpeakerID{1})->label.string(), "Dana");

  model->swapSpeakers(SpeakerID{1}, SpeakerID{5});  // only the first has a label
  settle(*model);
  EXPECT_EQ(records->session(sessionID)->speakers,
            (std::map<SpeakerID, Records::SpeakerLabel>{{SpeakerID{0}, {std::nullopt, TolvaCore::SpeakerRole::owner}},
                                                        {SpeakerID{5}, {"Dana", std::nullopt}}}));
  EXPECT_EQ(changes, 3);
}

TEST_F(ReviewChanges, ChangesQueuedOnAReleasedModelStoreNothing) {
  model->approve({});  // runs first, and is waiting for the store when the model goes
  model->apply({{SegmentEdit::SetText{a, "Never"}}});
  model->join(SpeakerID{1}, SpeakerID{0});
  model.reset();
  calls.waitForWorkers();
  processEventsFor(50);
  EXPECT_TRUE(storedActions().empty());
}

TEST_F(ReviewChanges, AChangeWhoseStoreFailsLeavesTheLibraryAsItWasAndTheRestAreStillTried) {
  model->apply({{SegmentEdit::SetText{a, "Kept"}}});
  settle(*model);
  // Another device deleted the session: every write fails from now on.
  records->deleteSession(sessionID, clock.currentDate());
  int approvals = 0;
  model->apply({{SegmentEdit::SetText{a, "Lost"}}, {SegmentEdit::SetText{b, "Lost too"}}});
  model->approve([&] { ++approvals; });
  model->rename(SpeakerID{0}, "Nobody");
  settle(*model);
  EXPECT_EQ(approvals, 0);
  EXPECT_EQ(textOf(a), "Kept");  // the last content stays shown
  EXPECT_FALSE(model->isMissing());
  EXPECT_EQ(changes, 3);  // rename reads no session, so it runs no change
}

}  // namespace
}  // namespace tolva::SessionReview
