#include "Records/FolderDetails.hpp"
#include "Records/SessionDetails.hpp"
#include "StoreFixture.hpp"
#include "TolvaCore/SpeechRegion.hpp"

#include <cmath>
#include <limits>

namespace tolva::Records::Testing {
namespace {

using TolvaCore::FrameFeatures;
using TolvaCore::RecordingTrackRole;

std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(SealContextTest, JoinsTheLabelAndThePartsWithBars) {
  const auto session = *Uuid::parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
  EXPECT_EQ(textOf(RecordsStore::sealContext({"chunk", session.text(), std::to_string(-3)})),
            std::string(RecordsStore::contextLabel) + "|chunk|0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D|-3");
  EXPECT_EQ(textOf(RecordsStore::sealContext({"owner.profile"})),
            std::string(RecordsStore::contextLabel) + "|owner.profile");
}

TEST(PayloadCodingTest, NonFiniteNumbersAreWrittenAsTextAndReadBack) {
  OwnerProfile profile = OwnerProfile::empty();
  profile.voiceEmbedding = std::vector<float>{std::numeric_limits<float>::infinity(),
                                              -std::numeric_limits<float>::infinity(),
                                              std::numeric_limits<float>::quiet_NaN(), 0.5f};
  const auto bytes = RecordsStore::encodePayload(profile);
  EXPECT_EQ(textOf(bytes),
            R"({"settings":{"autoLockSeconds":120,"defaultLanguage":"he","values":{}},"voiceEmbedding":["+inf","-inf","nan",0.5]})");
  const auto read = RecordsStore::decodePayload<OwnerProfile>(bytes);
  const auto& embedding = *read.voiceEmbedding;
  EXPECT_EQ(embedding[0], std::numeric_limits<float>::infinity());
  EXPECT_EQ(embedding[1], -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(embedding[2]));
}

TEST(PayloadCodingTest, EveryUnreadableDocumentIsAnUnreadableRecord) {
  const char* documents[] = {
      "not json",
      R"({"name":"x","defaultLanguage":"he","retention":{},"notes":""})",                    // no displayCode
      R"({"displayCode":"","name":"x","defaultLanguage":"he","retention":{},"notes":"","sessionType":"solo"})",
      R"({"displayCode":"","name":7,"defaultLanguage":"he","retention":{},"notes":""})",
      R"({"displayCode":"","name":"x","defaultLanguage":"he","notes":""})",                   // no retention
  };
  for (const char* document : documents)
    EXPECT_TRUE(throwsError([&] { RecordsStore::decodePayload<FolderDetails>(bytesOf(document)); },
                            RecordsError::unreadableRecord()))
        << document;
}

TEST(PayloadCodingTest, SessionDetailsKeepTheirStoredForm) {
  Session session;
  session.language = "he";
  session.title = "a/b";
  session.speakers = {{TolvaCore::SpeakerID{0}, {"Dana", TolvaCore::SpeakerRole::owner}},
                      {TolvaCore::SpeakerID{2}, {std::nullopt, std::nullopt}}};
  EXPECT_EQ(textOf(RecordsStore::encodePayload(SessionDetails::of(session))),
            R"({"isClinicalMaterial":false,"language":"he","speakers":[0,{"name":"Dana","role":"owner"},2,{}],"title":"a\/b"})");
  session.failedAttempts = 3;
  EXPECT_EQ(TolvaCore::parseJson(textOf(RecordsStore::encodePayload(SessionDetails::of(session))))["failedAttempts"], 3);

  const auto read = RecordsStore::decodePayload<SessionDetails>(bytesOf(
      R"({"isClinicalMaterial":true,"language":"en","speakers":[1,{"name":"A"},1,{"name":"B"}],"title":"t","sessionType":null,"extra":1})"));
  EXPECT_EQ(read.speakers.size(), 1u);
  EXPECT_EQ(read.speakers.at(TolvaCore::SpeakerID{1}).name, "B");
  EXPECT_FALSE(read.sessionType);
  EXPECT_FALSE(read.failedAttempts);
  for (const char* unreadable : {R"({"isClinicalMaterial":true,"language":"en","speakers":[1,{}, 2],"title":"t"})",
                                 R"({"isClinicalMaterial":true,"language":"en","speakers":[],"title":null})"})
    EXPECT_TRUE(throwsError([&] { RecordsStore::decodePayload<SessionDetails>(bytesOf(unreadable)); },
                            RecordsError::unreadableRecord()));
}

TEST(PayloadCodingTest, AuditDetailsWriteOnlyWhatIsSet) {
  EXPECT_EQ(textOf(RecordsStore::encodePayload(AuditDetails{})), "{}");
  AuditDetails details;
  details.affectedSessions = 0;
  details.deletedFolderID = *Uuid::parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
  EXPECT_EQ(textOf(RecordsStore::encodePayload(details)),
            R"({"affectedSessions":0,"deletedFolderID":"0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D"})");
  EXPECT_EQ(RecordsStore::decodePayload<AuditDetails>(RecordsStore::encodePayload(details)), details);
  EXPECT_EQ(RecordsStore::decodePayload<AuditDetails>(bytesOf("{}")), AuditDetails{});
}

TEST(ArtifactKindTest, RawTextsAndTrackKinds) {
  EXPECT_EQ(TolvaCore::fromRawValue<ArtifactKind>("microphone.frameFeatures"), ArtifactKind::microphoneFrameFeatures);
  for (const char* none : {"microphone", "", "Manifest", "MICROPHONE.TRIAGE"})
    EXPECT_FALSE(TolvaCore::fromRawValue<ArtifactKind>(none)) << none;
  EXPECT_EQ(TolvaCore::allCases<ArtifactKind>().size(), 17u);

  const std::tuple<std::optional<RecordingTrackRole>, ArtifactKind, std::string_view> cases[] = {
      {RecordingTrackRole::microphone, ArtifactKind::diarization, "microphone.diarization"},
      {RecordingTrackRole::system, ArtifactKind::diarization, "diarization"},
      {std::nullopt, ArtifactKind::diarization, "diarization"},
      {RecordingTrackRole::microphone, ArtifactKind::machineTranscript, "machineTranscript"},
      {RecordingTrackRole::microphone, ArtifactKind::manifest, "manifest"},
      {RecordingTrackRole::microphone, ArtifactKind::triage, "microphone.triage"},
      {RecordingTrackRole::microphone, ArtifactKind::chunkPlan, "microphone.chunkPlan"},
      {RecordingTrackRole::microphone, ArtifactKind::divisionUndo, "divisionUndo"},
  };
  for (const auto& [track, kind, stored] : cases) EXPECT_EQ(TolvaCore::rawValue(forTrack(track, kind)), stored);
}

TEST(TrackPayloadTest, WrappedAndBareResultsReadAlikeAndNewerWrappersAreRefused) {
  using Regions = std::vector<TolvaCore::SpeechRegion>;
  const Regions regions{{{0, 48'000}, 0.75f}};
  EXPECT_EQ(textOf(RecordsStore::encodeTracked(regions, RecordingTrackRole::microphone)),
            R"({"payloadVersion":2,"track":"microphone","value":[{"probability":0.75,"range":{"end":48000,"start":0}}]})");
  EXPECT_EQ(RecordsStore::decodeTracked<Regions>(RecordsStore::encodeTracked(regions, RecordingTrackRole::system)),
            regions);
  EXPECT_EQ(RecordsStore::decodeTracked<Regions>(RecordsStore::encodeTracked(regions, std::nullopt)), regions);
  const auto wrapper = [](int version) {
    return bytesOf(R"({"payloadVersion":)" + std::to_string(version) +
                   R"(,"track":"system","value":[{"probability":0.75,"range":{"end":48000,"start":0}}]})");
  };
  EXPECT_EQ(RecordsStore::decodeTracked<Regions>(wrapper(1)), regions);
  EXPECT_EQ(RecordsStore::decodeTracked<Regions>(wrapper(2)), regions);
  EXPECT_TRUE(throwsError([&] { RecordsStore::decodeTracked<Regions>(wrapper(3)); }, RecordsError::unreadableRecord()));
  EXPECT_TRUE(throwsError([&] { RecordsStore::decodeTracked<Regions>(bytesOf("{}")); }, RecordsError::unreadableRecord()));
}

TEST(FrameFeaturesFormTest, LayoutWithAndWithoutATrack) {
  const FrameFeatures empty{};
  EXPECT_EQ(RecordsStore::encodeFrameFeatures(empty, std::nullopt).size(), 24u);
  const auto microphone = RecordsStore::encodeFrameFeatures(empty, RecordingTrackRole::microphone);
  const auto system = RecordsStore::encodeFrameFeatures(empty, RecordingTrackRole::system);
  ASSERT_EQ(microphone.size(), 26u);
  EXPECT_EQ((std::vector<int>{microphone[0], microphone[1], system[0], system[1]}), (std::vector<int>{2, 0, 2, 1}));

  const FrameFeatures features{480, {-20.5f, -60.f}, {0.25f}};
  const auto bytes = RecordsStore::encodeFrameFeatures(features, std::nullopt);
  EXPECT_EQ(bytes, (Bytes{0xE0, 0x01, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
                          0x00, 0x00, 0xA4, 0xC1, 0x00, 0x00, 0x70, 0xC2, 0x00, 0x00, 0x80, 0x3E}));
  EXPECT_EQ(RecordsStore::decodeFrameFeatures(bytes), features);
  EXPECT_EQ(RecordsStore::decodeFrameFeatures(RecordsStore::encodeFrameFeatures(features, RecordingTrackRole::system)),
            features);
}

TEST(FrameFeaturesFormTest, BadHeadersAndLengthsAreRefused) {
  const FrameFeatures features{480, {1.f, 2.f}, {0.5f, 0.5f}};
  auto badHeader = RecordsStore::encodeFrameFeatures(FrameFeatures{}, RecordingTrackRole::microphone);
  badHeader[0] = 1;
  auto longer = RecordsStore::encodeFrameFeatures(features, std::nullopt);
  longer.insert(longer.end(), 4, 0);
  auto shorter = RecordsStore::encodeFrameFeatures(features, std::nullopt);
  shorter.resize(shorter.size() - 4);
  auto hugeCount = RecordsStore::encodeFrameFeatures(features, std::nullopt);
  hugeCount[15] = 0x40;
  const Bytes cases[] = {badHeader, Bytes(25), Bytes(20), longer, shorter, hugeCount};
  for (const auto& bytes : cases)
    EXPECT_TRUE(throwsError([&] { RecordsStore::decodeFrameFeatures(bytes); }, RecordsError::unreadableRecord()))
        << bytes.size();
}

}  // namespace
}  // namespace tolva::Records::Testing
