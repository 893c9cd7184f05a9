#include "ProcessingStateFixture.hpp"

namespace tolva::Records::Testing {
namespace {

using ChunkResultsTest = ProcessingTest;

TEST_F(ChunkResultsTest, TheTracksShareTheTableBySignAndReadBackInTrackOrder) {
  const auto mic = RecordingTrackRole::microphone;
  const auto sys = RecordingTrackRole::system;
  for (const auto& result : {resultOf(1, mic), resultOf(1, sys), resultOf(0, mic), resultOf(0, sys)})
    store->saveChunkResult(result, session.id);
  EXPECT_EQ(storedChunkIndexes(), (std::vector<std::int64_t>{-2, -1, 0, 1}));
  EXPECT_EQ(store->chunkResults(session.id),
            (std::vector{resultOf(0, sys), resultOf(1, sys), resultOf(0, mic), resultOf(1, mic)}));
}

TEST_F(ChunkResultsTest, TheMicrophonesFirstChunkIsSealedForIndexMinusOne) {
  store->saveChunkResult(resultOf(0, RecordingTrackRole::microphone), session.id);
  const auto key = store->sessionKey(session.id);
  const auto box = store->read([&](Database& database) {
    return database.queryOne("SELECT payload FROM chunk_result WHERE chunk_index = -1")->blob("payload");
  });
  const auto plain = vault->open(box, key, RecordsStore::sealContext({"chunk", session.id.text(), "-1"}));
  const auto json = TolvaCore::parseJson(std::string(plain.begin(), plain.end()));
  EXPECT_EQ(json.at("payloadVersion"), 2);
  EXPECT_EQ(json.at("track"), "microphone");
  EXPECT_EQ(json.at("value").at("chunkIndex"), 0);
}

// Libraries written so far sealed their results under the word "chunkResult".
TEST_F(ChunkResultsTest, ResultsSealedUnderTheEarlierWordStillReadBack) {
  const auto key = store->sessionKey(session.id);
  const auto putSealed = [&](const TolvaCore::ChunkResult& result, const std::string& word) {
    const auto index = RecordsStore::storedChunkIndex(result);
    store->write([&](Database& database) {
      const auto box = vault->seal(RecordsStore::encodePayload(result), key,
                                   RecordsStore::sealContext({word, session.id.text(), std::to_string(index)}));
      database.execute("INSERT INTO chunk_result (session_id, chunk_index, saved_at, payload) VALUES (?, ?, 0, ?)",
                       {session.id, index, box});
    });
  };
  putSealed(resultOf(0, std::nullopt, "earlier"), "chunkResult");
  store->saveChunkResult(resultOf(1, std::nullopt, "later"), session.id);
  EXPECT_EQ(store->chunkResults(session.id),
            (std::vector{resultOf(0, std::nullopt, "earlier"), resultOf(1, std::nullopt, "later")}));

  // A box sealed for any other place still fails to open.
  putSealed(resultOf(2, std::nullopt), "artifact");
  EXPECT_TRUE(throwsError([&] { store->chunkResults(session.id); }, Vault::VaultError::cannotOpen()));
}

TEST_F(ChunkResultsTest, ASecondSaveReplacesAndATracklessResultIsStoredBare) {
  store->saveChunkResult(resultOf(3, RecordingTrackRole::system, "first"), session.id);
  store->saveChunkResult(resultOf(3, RecordingTrackRole::system, "second"), session.id);
  store->saveChunkResult(resultOf(4, std::nullopt), session.id);
  EXPECT_EQ(store->chunkResults(session.id),
            (std::vector{resultOf(3, RecordingTrackRole::system, "second"), resultOf(4, std::nullopt)}));
}

TEST_F(ChunkResultsTest, SavingRaisesTheStageToRecognisingAtMost) {
  store->setStage(JobStage::planned, session.id);
  store->saveChunkResult(resultOf(0, std::nullopt), session.id);
  EXPECT_EQ(stage(), JobStage::recognizing);
  store->setStage(JobStage::merged, session.id);
  store->saveChunkResult(resultOf(1, std::nullopt), session.id);
  EXPECT_EQ(stage(), JobStage::merged);
}

TEST_F(ChunkResultsTest, EmptyUnknownAndUnreadable) {
  EXPECT_TRUE(store->chunkResults(session.id).empty());
  const Uuid unknown = Uuid::random();
  EXPECT_TRUE(throwsError([&] { store->chunkResults(unknown); }, RecordsError::sessionNotFound(unknown)));
  EXPECT_TRUE(throwsError([&] { store->saveChunkResult(resultOf(0, std::nullopt), unknown); },
                          RecordsError::sessionNotFound(unknown)));

  store->saveChunkResult(resultOf(0, std::nullopt), session.id);
  const auto key = store->sessionKey(session.id);
  const TolvaCore::Json newer = {
      {"payloadVersion", 3}, {"track", "system"}, {"value", TolvaCore::encode(resultOf(1, std::nullopt))}};
  store->write([&](Database& database) {
    const auto box = vault->seal(bytesOf(TolvaCore::dumpCompact(newer)), key,
                                 RecordsStore::sealContext({"chunkResult", session.id.text(), "1"}));
    database.execute("INSERT INTO chunk_result (session_id, chunk_index, saved_at, payload) VALUES (?, 1, 0, ?)",
                     {session.id, box});
  });
  EXPECT_TRUE(throwsError([&] { store->chunkResults(session.id); }, RecordsError::unreadableRecord()));
}

}  // namespace
}  // namespace tolva::Records::Testing
