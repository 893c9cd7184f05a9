#include "EditsFixture.hpp"
#include "StoreFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using A = EditAction;
using TolvaCore::SpeakerRole;

class DivisionTest : public StoreTest {
 protected:
  SmallTranscript t;
  Folder folder = makeFolder();
  Session session = makeSession(folder.id);
  const std::map<SpeakerID, SpeakerLabel> labels = {{SpeakerID{1}, {"Dana", SpeakerRole::owner}},
                                                    {SpeakerID{2}, {std::nullopt, SpeakerRole::participant}}};

  void SetUp() override {
    store->saveMachineTranscript(t.machine, session.id);
    auto labelled = *store->session(session.id);
    labelled.speakers = labels;
    labelled.declaredParticipants = 2;
    store->updateSession(labelled);
  }

  TranscriptEdit append(A action) { return store->appendEdit(action, session.id, Date{100}); }

  std::vector<EditAction> speakerEditsInForce() {
    return RecordsStore::speakerEditsInForce(store->edits(session.id), t.machine);
  }

  std::optional<DivisionUndo> undoRecord() {
    const auto key = store->sessionKey(session.id);
    return store->read([&](Database& database) {
      return store->readArtifact<DivisionUndo>(database, ArtifactKind::divisionUndo, session.id, key);
    });
  }

  // Stores an edit row as the log would, without the applicability check.
  void putEdit(const TranscriptEdit& edit) {
    const auto key = store->sessionKey(session.id);
    store->write([&](Database& database) {
      const auto box = vault->seal(RecordsStore::encodePayload(edit), key,
                                   RecordsStore::sealContext({"edit", session.id.text(), edit.id.text(),
                                                              std::to_string(edit.sequence)}));
      database.execute("INSERT INTO edit (id, session_id, seq, at, payload) VALUES (?, ?, ?, 0, ?)",
                       {edit.id, session.id, edit.sequence, box});
    });
  }
};

TEST_F(DivisionTest, BeginKeepsAndRevertsTheSpeakerEditsButNotTheTextEdits) {
  const auto setSpeaker = append({A::SetSpeaker{t.a, SpeakerID{2}}});
  const auto join = append({A::JoinSpeaker{SpeakerID{2}, SpeakerID{1}}});
  append({A::SetText{t.c, "Fine thanks"}});
  EXPECT_EQ(store->beginDivision(session.id, 3, Date{500}), (std::set{t.c}));

  EXPECT_EQ(undoRecord(), (DivisionUndo{labels, 2, {setSpeaker.action, join.action}}));
  const auto log = store->edits(session.id);
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3].action, (A{A::Revert{setSpeaker.id}}));
  EXPECT_EQ(log[4].action, (A{A::Revert{join.id}}));
  EXPECT_EQ(log[4].sequence, 5);
  EXPECT_TRUE(speakerEditsInForce().empty());
  EXPECT_EQ(store->reviewedTranscript(session.id)->segments()[2].text, "Fine thanks");
  const auto divided = store->session(session.id);
  EXPECT_TRUE(divided->speakers.empty());
  EXPECT_EQ(divided->declaredParticipants, 3);
  EXPECT_EQ(store->divisionUndoSessions(), (std::vector{session.id}));
}

TEST_F(DivisionTest, BeginThenUndoPutsEverythingBack) {
  append({A::SetSpeaker{t.a, SpeakerID{2}}});
  append({A::JoinSpeaker{SpeakerID{2}, SpeakerID{1}}});
  const auto before = store->reviewedTranscript(session.id)->segments();
  const auto inForce = speakerEditsInForce();
  const auto details = *store->session(session.id);

  store->beginDivision(session.id, 4, Date{500});
  EXPECT_TRUE(store->undoDivision(session.id, Date{600}));
  EXPECT_EQ(speakerEditsInForce(), inForce);
  const auto after = store->reviewedTranscript(session.id)->segments();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].speaker, before[i].speaker);
  EXPECT_EQ(*store->session(session.id), details);
  EXPECT_EQ(undoRecord(), std::nullopt);
  EXPECT_EQ(store->edits(session.id).back().date, Date{600});

  const auto rows = count("SELECT COUNT(*) AS n FROM edit");
  EXPECT_FALSE(store->undoDivision(session.id, Date{700}));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM edit"), rows);
}

TEST_F(DivisionTest, ASecondBeginStartsFromTheRestoredState) {
  store->beginDivision(session.id, 3, Date{1});
  store->beginDivision(session.id, 4, Date{2});
  EXPECT_EQ(undoRecord(), (DivisionUndo{labels, 2, {}}));
  EXPECT_EQ(store->session(session.id)->declaredParticipants, 4);
}

TEST_F(DivisionTest, AnAlreadyRevertedSpeakerEditIsNeitherKeptNorRevertedAgain) {
  const auto setSpeaker = append({A::SetSpeaker{t.a, SpeakerID{2}}});
  append({A::Revert{setSpeaker.id}});
  store->beginDivision(session.id, 2, Date{1});
  EXPECT_TRUE(undoRecord()->speakerEdits.empty());
  EXPECT_EQ(store->edits(session.id).size(), 2u);
}

TEST_F(DivisionTest, ASpeakerEditThatNoLongerAppliesStopsTheBeginAndWritesNothing) {
  putEdit({Uuid::random(), 1, Date{}, {A::SetSpeaker{Uuid::random(), SpeakerID{1}}}, std::nullopt});
  EXPECT_TRUE(throwsError([&] { store->beginDivision(session.id, 3, Date{1}); }, RecordsError::editNotApplicable()));
  EXPECT_EQ(undoRecord(), std::nullopt);
  EXPECT_EQ(store->session(session.id)->speakers, labels);
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM edit"), 1);
}

TEST_F(DivisionTest, UndoSkipsWhatNoLongerAppliesAndWhatWasMadeAgain) {
  append({A::SetSpeaker{t.b, SpeakerID{1}}});
  const auto onC = append({A::SetSpeaker{t.c, SpeakerID{2}}});
  store->beginDivision(session.id, 2, Date{1});
  append({A::Merge{t.a, t.b}});
  append(onC.action);
  const auto rows = count("SELECT COUNT(*) AS n FROM edit");
  EXPECT_TRUE(store->undoDivision(session.id, Date{2}));
  EXPECT_EQ(count("SELECT COUNT(*) AS n FROM edit"), rows);
  EXPECT_EQ(speakerEditsInForce(), (std::vector{onC.action}));
}

TEST_F(DivisionTest, NoTranscriptNoBeginAndUnknownSessions) {
  const auto bare = makeSession(folder.id);
  EXPECT_TRUE(throwsError([&] { store->beginDivision(bare.id, 2, Date{}); }, RecordsError::noTranscript(bare.id)));
  EXPECT_TRUE(throwsError([&] { store->applyDivision(session.id, {}); }, RecordsError::divisionNotBegun(session.id)));
  EXPECT_EQ(store->machineTranscript(session.id), t.machine);
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->undoDivision(unknown, Date{}); }, RecordsError::sessionNotFound(unknown)));
}

class ApplyDivisionTest : public DivisionTest {
 protected:
  DivisionResult result() {
    DivisionResult r;
    r.triage = TolvaCore::TriageReport{};
    r.triage->measurements.truePeakDBTP = -3;
    r.diarization = TolvaCore::Diarization{};
    r.diarization->speakerCount = 3;
    r.transcript = t.machine;
    r.transcript.modelID = "divided";
    r.transcript.createdAt = Date{4242};
    return r;
  }

  TolvaCore::Json storedJson(ArtifactKind kind) {
    const auto key = store->sessionKey(session.id);
    return store->read([&](Database& database) {
      const auto row = database.queryOne("SELECT payload FROM artifact WHERE session_id = ? AND kind = ?",
                                         {session.id, TolvaCore::rawValue(kind)});
      const auto plain = vault->open(row->blob("payload"), key,
                                     RecordsStore::sealContext(RecordsStore::artifactContext(session.id, kind)));
      return TolvaCore::parseJson(std::string(plain.begin(), plain.end()));
    });
  }
};

TEST_F(ApplyDivisionTest, AMicrophoneDivisionIsStoredWrappedAndMakesTheSessionReady) {
  store->beginDivision(session.id, 3, Date{1});
  auto r = result();
  r.track = TolvaCore::RecordingTrackRole::microphone;
  r.roles = {{SpeakerID{1}, SpeakerRole::owner}, {SpeakerID{2}, SpeakerRole::participant}};
  store->applyDivision(session.id, r);
  EXPECT_EQ(storedJson(ArtifactKind::microphoneTriage).at("payloadVersion"), 2);
  EXPECT_EQ(storedJson(ArtifactKind::microphoneDiarization).at("track"), "microphone");
  EXPECT_EQ(store->diarization(TolvaCore::RecordingTrackRole::microphone, session.id), r.diarization);
  EXPECT_EQ(store->machineTranscript(session.id), r.transcript);
  const auto applied = *store->session(session.id);
  EXPECT_EQ(applied.stage, TolvaCore::JobStage::readyForReview);
  EXPECT_EQ(applied.speakers, (std::map<SpeakerID, SpeakerLabel>{{SpeakerID{1}, {std::nullopt, SpeakerRole::owner}},
                                                                  {SpeakerID{2}, {std::nullopt, SpeakerRole::participant}}}));
  EXPECT_EQ(undoRecord(), std::nullopt);
  EXPECT_FALSE(store->undoDivision(session.id, Date{2}));
  const auto entries = store->auditEntries(AuditScope::session(session.id));
  EXPECT_EQ(entries.back().date, Date{4242});
  EXPECT_EQ(entries.back().details.modelID, "divided");
}

TEST_F(ApplyDivisionTest, ASingleTrackDivisionIsStoredBareAndKeepsGivenRoles) {
  store->beginDivision(session.id, 3, Date{1});
  auto labelled = *store->session(session.id);
  labelled.speakers = {{SpeakerID{1}, {"Dana", SpeakerRole::participant}}};
  store->updateSession(labelled);
  auto r = result();
  r.roles = {{SpeakerID{1}, SpeakerRole::owner}, {SpeakerID{2}, SpeakerRole::participant}};
  store->applyDivision(session.id, r);
  EXPECT_FALSE(storedJson(ArtifactKind::triage).contains("payloadVersion"));
  EXPECT_FALSE(storedJson(ArtifactKind::diarization).contains("track"));
  EXPECT_EQ(store->session(session.id)->speakers,
            (std::map<SpeakerID, SpeakerLabel>{{SpeakerID{1}, {"Dana", SpeakerRole::participant}},
                                               {SpeakerID{2}, {std::nullopt, SpeakerRole::participant}}}));
}

TEST_F(DivisionTest, UnfinishedDivisionsAreListedOldestBegunFirst) {
  const auto other = makeSession(folder.id);
  store->saveMachineTranscript(t.machine, other.id);
  store->beginDivision(other.id, 2, Date{5});
  store->beginDivision(session.id, 2, Date{9});
  EXPECT_EQ(store->divisionUndoSessions(), (std::vector{other.id, session.id}));
}

}  // namespace
}  // namespace tolva::Records::Testing
