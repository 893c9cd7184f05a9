#include "EditsFixture.hpp"
#include "StoreFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using A = EditAction;

class EditLogTest : public StoreTest {
 protected:
  SmallTranscript t;
  Session session = makeSession(makeFolder().id);
  Uuid n = Uuid::random();

  void SetUp() override { store->saveMachineTranscript(t.machine, session.id); }

  TranscriptEdit append(A action) { return store->appendEdit(action, session.id, Date{100}); }
  std::int64_t editRows() { return count("SELECT COUNT(*) AS n FROM edit"); }
};

TEST_F(EditLogTest, EditsTakeTheNextSequenceAndTheirAnchor) {
  const auto split = append({A::Split{t.b, 1, n, {}, {}}});
  const auto text = store->appendEdit({A::SetText{t.b, "How"}}, session.id, Date{1});
  const auto join = append({A::JoinSpeaker{SpeakerID{1}, SpeakerID{2}}});
  EXPECT_EQ(split.sequence, 1);
  EXPECT_EQ(text.sequence, 2);
  EXPECT_EQ(split.anchor, SampleRange(200, 500));
  EXPECT_EQ(text.anchor, SampleRange(200, 300));
  EXPECT_EQ(join.anchor, std::nullopt);
  EXPECT_EQ(store->edits(session.id), (std::vector{split, text, join}));
  const auto reviewed = store->reviewedTranscript(session.id);
  ASSERT_TRUE(reviewed);
  EXPECT_EQ(reviewed->segments()[1].text, "How");
  EXPECT_EQ(store->editedMachineSegmentIDs(session.id), (std::set{t.b}));
}

TEST_F(EditLogTest, EditsThatWouldNotApplyAreRefusedAndNothingIsWritten) {
  const auto text = append({A::SetText{t.a, "Hi"}});
  append({A::Revert{text.id}});
  const A refused[] = {A{A::SetText{Uuid::random(), "x"}}, A{A::JoinSpeaker{SpeakerID{1}, SpeakerID{1}}},
                       A{A::Revert{text.id}}};
  for (const auto& action : refused)
    EXPECT_TRUE(throwsError([&] { append(action); }, RecordsError::editNotApplicable()));
  EXPECT_EQ(editRows(), 2);
}

TEST_F(EditLogTest, RevertingASplitThatALaterEditNeedsIsRefused) {
  const auto split = append({A::Split{t.b, 1, n, {}, {}}});
  append({A::SetText{n, "second"}});
  EXPECT_TRUE(throwsError([&] { append({A::Revert{split.id}}); }, RecordsError::editNotApplicable()));
  EXPECT_TRUE(throwsError([&] { store->revertTextEdits(session.id); }, RecordsError::editNotApplicable()));
  EXPECT_EQ(editRows(), 2);
}

TEST_F(EditLogTest, RevertingTextEditsLeavesSpeakerEditsAndRevertedOnes) {
  const auto first = append({A::SetText{t.a, "Hi"}});
  append({A::Revert{first.id}});
  append({A::SetSpeaker{t.b, SpeakerID{1}}});
  append({A::SetVerified{t.c, true}});
  append({A::Merge{t.b, t.c}});
  EXPECT_EQ(store->revertTextEdits(session.id), 2);
  const auto reviewed = store->reviewedTranscript(session.id);
  EXPECT_EQ(reviewed->segments().size(), 3u);
  EXPECT_EQ(reviewed->segments()[1].speaker, SpeakerID{1});
  EXPECT_EQ(store->revertTextEdits(session.id), 0);
}

TEST_F(EditLogTest, WithoutATranscriptOrSession) {
  const auto bare = makeSession(makeFolder().id);
  EXPECT_TRUE(throwsError([&] { store->appendEdit({A::Revert{n}}, bare.id, Date{}); }, RecordsError::noTranscript(bare.id)));
  EXPECT_EQ(store->reviewedTranscript(bare.id), std::nullopt);
  EXPECT_TRUE(store->editedMachineSegmentIDs(bare.id).empty());
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->edits(unknown); }, RecordsError::sessionNotFound(unknown)));
  EXPECT_EQ(editRows(), 0);
}

TEST_F(EditLogTest, ARowSealedForAnotherSequenceDoesNotOpen) {
  append({A::SetText{t.a, "Hi"}});
  store->write([&](Database& database) { database.execute("UPDATE edit SET seq = 7"); });
  EXPECT_THROW(store->edits(session.id), Vault::VaultError);
}

TEST_F(EditLogTest, AnUnreadablePayloadIsAnUnreadableRecord) {
  const auto key = store->sessionKey(session.id);
  const Uuid id = Uuid::random();
  store->write([&](Database& database) {
    const auto box = vault->seal(bytesOf(R"({"id":"x"})"), key,
                                 RecordsStore::sealContext({"edit", session.id.text(), id.text(), "1"}));
    database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, 1, 0, ?)", {id, session.id, box});
  });
  EXPECT_TRUE(throwsError([&] { store->edits(session.id); }, RecordsError::unreadableRecord()));
}

}  // namespace
}  // namespace tolva::Records::Testing
